/*
 * Turns a content file's list into connected racetracks and junctions, one track after another.
 * Each track reads its start, then its curves, then an optional closing junction; after that it is
 * connected and its curves get their mesh templates. A running road state passes from curve to
 * curve, and a copy is kept for each, since templates depend on what follows. Junctions and
 * finished tracks are remembered across the list, so a track can refer only to what came earlier.
 */
#include "content/tracks/track_loader.h"

#include <fmt/format.h>

#include "content/tracks/junction_piece.h"
#include "content/tracks/road_meshes.h"
#include "content/tracks/road_state.h"
#include "engine/scene/template.h"
#include "track/path/racetrack_util.h"

namespace wd {
namespace {

constexpr float MaxCurveLength = 5000;
constexpr float ChevronRadius = 110;  // m; gentler bends need no signs
constexpr float ChevronTurn = 30;     // nor do slighter ones

bool NeedsChevrons(const RacetrackCurve& curve) {
  const float turn = std::abs(curve.Angles.y);
  // The arc length is compared with that of a 110 m radius: a turn of 90 degrees needs signs below
  // about 173 m, one of 30 degrees below about 58 m.
  return turn >= ChevronTurn && curve.Length < ChevronRadius * turn * DegToRad;
}

class TrackLoader {
 public:
  TrackLoader(Object& parent, const RoadLook& look) : _parent(parent), _look(look), _kit(parent, look) {}

  TrackSet Load(const DataNode& list) {
    for (const DataNode& node : list.Items()) LoadTrack(node);
    return _set;
  }

 private:
  struct Junction {
    Ref<RacetrackJunction> Piece;
    float Width;
  };

  void LoadTrack(const DataNode& node) {
    node.AllowOnly({"name", "start", "heading", "slope", "bank", "width", "style", "decor", "curves", "junction"});
    // The name is read before the track joins the set, or it would find itself and count as taken.
    // The track joins before its curves are read, so they cannot take its name either.
    _track = &_parent.AddChild(ReadName(node, "Track")).Add<Racetrack>();
    _track->Reset();
    _set.Tracks.push_back(_track);
    _states.clear();
    ReadStart(node);

    for (const DataNode& curve : node["curves"].Items()) LoadCurve(curve);
    if (_states.empty()) node["curves"].Fail("a track needs at least one curve");
    if (const auto junction = node.Find("junction")) EndInNewJunction(*junction);
    _track->ConnectRacetrack();
    // LayTemplates reads lengths from the path, so the path must first be marked stale, now that
    // the ends are connected.
    _track->InvalidatePath();
    LayTemplates();
  }

  // Only a name written in the file is checked; fallback names may repeat. Tracks and curves share
  // one set of names, because a place can refer to either.
  std::string ReadName(const DataNode& node, std::string fallback) const {
    const auto name = node.Get("name", fallback);
    if (node.Has("name") && (_set.FindTrack(name) || _set.FindCurve(name))) node["name"].Fail("this name is taken");
    return name;
  }

  void ReadStart(const DataNode& node) {
    _state = {};
    if (node.Has("start") && node["start"].IsText()) {
      _track->StartConnector = TakeConnector(node["start"]);
      _track->ConnectRacetrackStart();
      // The width that TakeConnector put into the state is only a default here, as the node may
      // override it. Slope and bank come last from the connector, so the node cannot change those.
      _state.Read(node);
      _state.Match(_track->StartCurveAngles);
    } else {
      _state.Read(node);
      const Pose start = node.Has("start") ? ReadStartPose(node["start"]) : Pose{};
      _track->StartCurvePosition = start.Position;
      // Without a heading the track takes the yaw of its start pose. Slope and bank always come
      // from the state, even if the start lies on a banked road.
      _track->StartCurveAngles = _state.Angles(node.Get("heading", DeltaAngle(0, EulerAngles(start.Rotation).y)));
    }
    _track->StartCurveWidening = _state.Widening();
    _heading = _track->StartCurveAngles.y;
  }

  /// A point, or a place on an earlier track.
  Pose ReadStartPose(const DataNode& start) const {
    if (start.IsList()) return {start.As<Vec3>()};
    start.AllowOnly({"on", "at", "x", "y", "ahead", "turn"});
    // The current track is already in the set but has no road yet, so a lookup would find it with
    // nothing to stand on.
    if (start["on"].As<std::string>() == _track->Owner().Name) start["on"].Fail("a track cannot start on itself");
    const Pose place = _set.Locate(start);
    // Locate answers in world space, while track positions are in the parent's space.
    return {_parent.InverseTransformPoint(place.Position), glm::conjugate(_parent.Rotation()) * place.Rotation};
  }

  void LoadCurve(const DataNode& node) {
    if (IsClosed()) node.Fail("the track has already ended");
    const std::string name = ReadName(node, "Curve");
    RacetrackCurve& curve = _track->CreateCurve();
    curve.Owner().Name = name;
    // The state is read before the curve's kind is handled, because a link may then overwrite
    // slope, bank and width to fit what it meets. The curve's angles and widening are written only
    // after both; the kind-specific reader supplies just the turn.
    _state.Read(node);
    if (node.Has("gap")) {
      ReadGap(node, curve);
    } else if (node.Has("to")) {
      ReadLink(node, curve);
    } else {
      ReadArc(node, curve);
    }
    curve.Angles = _state.Angles(curve.Angles.y);
    curve.Widening = _state.Widening();
    curve.CanRespawn = node.Get("respawn", !curve.IsJump);
    // Turns are relative, so their sum is the yaw at which the next curve starts; ReadGap depends
    // on it.
    _heading += curve.Angles.y;
    _states.push_back(_state);
  }

  void ReadArc(const DataNode& node, RacetrackCurve& curve) const {
    node.AllowOnly({"name", "length", "radius", "turn", "slope", "bank", "width", "style", "decor", "respawn"});
    curve.Angles.y = node.Get("turn", 0.0f);
    // If both keys are given, length wins. A radius of 50 with a turn of 90 degrees gives 50 *
    // 1.571 = 78.5 m; a radius without a turn gives 0 and is refused below.
    const bool byRadius = node.Has("radius") && !node.Has("length");
    const DataNode size = node[byRadius ? "radius" : "length"];
    const float length = size.Positive() * (byRadius ? std::abs(curve.Angles.y) * DegToRad : 1);
    if (length < 1 || length > MaxCurveLength) size.Fail(fmt::format("expected a curve of 1 to {} m", MaxCurveLength));
    // Only on whole segments does an arc end at exactly its angles.
    curve.Length = RacetrackUtil::SnapToNearest(length, _track->SegmentLength);
  }

  void ReadGap(const DataNode& node, RacetrackCurve& curve) const {
    node.AllowOnly({"name", "gap", "drop", "shift", "turn", "slope", "bank", "width", "style", "decor"});
    const Vec3 leap{node.Get("shift", 0.0f), -node.Get("drop", 0.0f), node["gap"].Within(1, MaxCurveLength)};
    // Only the yaw turns the leap, so gap is measured horizontally and drop vertically however
    // steep the take-off is. A drop of 3 puts the landing 3 m lower. The gap's own turn is not yet
    // in the heading.
    curve.EndPosition = StartOf(curve) + Euler(0, _heading, 0) * leap;
    curve.Type = RacetrackCurveType::Bezier;
    curve.Angles.y = node.Get("turn", 0.0f);
    curve.IsJump = true;
  }

  /// A free curve to a point, to the track's own start, or to a connector.
  void ReadLink(const DataNode& node, RacetrackCurve& curve) {
    node.AllowOnly({"name", "to", "turn", "slope", "bank", "width", "style", "decor", "respawn"});
    const DataNode target = node["to"];
    curve.Type = RacetrackCurveType::Bezier;
    if (!target.IsText()) {
      curve.EndPosition = target.As<Vec3>();
      curve.Angles.y = node.Get("turn", 0.0f);
    } else if (target.As<std::string>() == "start") {
      _track->MeshOverrun = RacetrackMeshOverrunOption::Loop;
      _track->CreateCircuit();
      curve.EndPosition = _track->StartCurvePosition;
      _state.Match(_track->StartCurveAngles);
      // Undoes RoadState::Widening, so that LoadCurve writes the same widening back: 3 on each
      // side gives 4 + 3 + 3 = 10.
      _state.Width = BaseRoadWidth + curve.Widening.Left + curve.Widening.Right;
    } else {
      _track->EndConnector = TakeConnector(target);
      _track->ConnectRacetrackEnd();
      // LoadCurve rebuilds the angles from the state, so without this the slope and bank of the
      // connection would be lost.
      _state.Match(curve.Angles);
    }
  }

  bool IsClosed() const { return _track->EndConnector || _track->MeshOverrun == RacetrackMeshOverrunOption::Loop; }

  /// In track space.
  Vec3 StartOf(const RacetrackCurve& curve) const {
    // Measures a temporary path of just the curves before this one, whose last segment ends where
    // this one starts.
    const CurveList before(_track->Curves().begin(), _track->Curves().begin() + curve.Index);
    return RacetrackPath(before, _track->GetRacetrackPathParams()).Segments().back().Position;
  }

  static std::string JunctionName(const DataNode& node) {
    const auto text = node.As<std::string>();
    // Without a dot the whole text is the name, since substr then runs to the end.
    return text.substr(0, text.find('.'));
  }

  /// The connector that a text like "fork.left" names. The road takes on its junction's width.
  RacetrackConnector& TakeConnector(const DataNode& node) {
    const std::string name = JunctionName(node);
    const auto junction = _junctions.find(name);
    if (junction == _junctions.end()) node.Fail("no earlier track ends in a junction of this name");
    for (RacetrackConnector* connector : junction->second.Piece->GetConnectors()) {
      if (node.As<std::string>() != name + "." + connector->Owner().Name) continue;
      if (connector->GetConnectedRacetrack()) node.Fail("another road already uses this connector");
      _state.Width = junction->second.Width;
      return *connector;
    }
    node.Fail(fmt::format("expected {0}.stem, {0}.left or {0}.right", name));
  }

  void EndInNewJunction(const DataNode& node) {
    const std::string name = JunctionName(node);
    if (IsClosed()) node.Fail("the track has already ended");
    if (_junctions.contains(name)) node.Fail("this name is taken");
    if (std::abs(_track->Curves().back()->Angles.y) >= 180) node.Fail("the last curve must turn less than 180 degrees");
    RacetrackJunction& piece = AddJunctionPiece(_parent, name, _state.Width, _look);
    // Registered before TakeConnector, which looks the junction up by name. The junction keeps the
    // width of the last curve for every road that joins it.
    _junctions[name] = {piece, _state.Width};
    _track->EndConnector = TakeConnector(node);
    _track->InvalidatePath();
    // The junction is moved to the track, not the track to it, so the path has to be fresh when
    // its last segment is read.
    piece.AlignConnector(*_track->EndConnector, _parent.LocalToWorld() * _track->Segments().back().GetSegmentToTrack());
  }

  /// Whether the road of one curve runs on unchanged into the next.
  bool RunsOn(std::size_t index) const {
    const CurveList& curves = _track->Curves();
    return index + 1 < curves.size() && !curves[index]->IsJump && !curves[index + 1]->IsJump &&
           _states[index].Design.Style == _states[index + 1].Design.Style;
  }

  // Walks backward, because the end of a curve depends on how much road follows it before the next
  // break.
  void LayTemplates() {
    using enum RemoveInternalFacesOption;
    _track->Path();  // measures the free curves
    float toBreak = 0;
    for (std::size_t i = _states.size(); i-- > 0;) {
      RacetrackCurve& curve = *_track->Curves()[i];
      RoadDesign design = _states[i].Design;
      if (_states[i].HasChevrons && NeedsChevrons(curve)) design.Chevrons = int(Sign(curve.Angles.y));
      if (!curve.IsJump) curve.Template = _kit.TemplateFor(design);

      // A change of decorations needs no end caps. The last piece before a break may start on an earlier curve.
      curve.AlignMeshesToEnd = !RunsOn(i);
      if (i > 0 && RunsOn(i - 1)) curve.RemoveStartInternalFaces = Yes;
      // With 5 m of road left after this curve, less than one 8 m piece, the last piece may begin
      // here, so the end faces stay. With 20 m left they are removed.
      if (RunsOn(i)) curve.RemoveEndInternalFaces = toBreak < RoadPieceLength ? No : Yes;
      // At a break the count restarts with this curve's length alone; otherwise the road after it
      // is added.
      toBreak = curve.Length + (RunsOn(i) ? toBreak : 0);
    }
  }

  Object& _parent;
  const RoadLook& _look;
  RoadKit _kit;
  TrackSet _set;
  // Kept for the whole list, unlike the state below, so that later tracks can take the free
  // connectors.
  std::map<std::string, Junction> _junctions;

  // Of the track that is being read.
  Racetrack* _track = nullptr;
  RoadState _state;
  float _heading = 0;
  // Parallel to the track's curves: LoadCurve adds one for each, and RunsOn and LayTemplates use
  // the same index for both.
  std::vector<RoadState> _states;  // at the end of each curve
};

}  // namespace

TrackSet LoadTracks(const DataNode& list, Object& parent, const RoadLook& look) {
  TrackSet set;
  BuildInert([&] { set = TrackLoader(parent, look).Load(list); });
  return set;
}

}  // namespace wd
