/*
 * Builds the tracks and the road template that the track tests share. MakeTrack turns a list of
 * arcs into curves in the same order, but leaves building the road to the test. WorldVertices
 * therefore has copies to read once the test has rebuilt the track.
 */
#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "track/build/trackloom.h"
#include "track/model/connector.h"

namespace wd {

class TrackTest : public EngineTest {
 protected:
  struct Arc {
    float Length;
    Vec3 Angles;
    // Null carries on with the template of an earlier curve, if there is one.
    RacetrackMeshTemplate* Template = nullptr;
  };

  static Racetrack& MakeTrack(const std::vector<Arc>& arcs) {
    auto& track = Object::Create("Track").Add<Racetrack>();
    for (const Arc& arc : arcs) {
      RacetrackCurve& curve = track.AddCurve();
      curve.Length = arc.Length;
      curve.Angles = arc.Angles;
      curve.Template = arc.Template;
    }
    return track;
  }

  /// A slab 4 wide and 4 long, with its top at y = 0, on the child "Slab".
  static RacetrackMeshTemplate& MakeTemplate() {
    Object& root = Object::Create("Road");
    root.SetActive(false);
    Object& slab = root.AddChild("Slab");
    slab.Add<RacetrackContinuous>();
    // The box is centred at z = 2, so it runs from 0 to 4 and copies laid end to end meet without
    // a gap.
    slab.Add<MeshRenderer>(MeshBuilder().Box({0, -0.5f, 2}, {4, 1, 4}).Build("Slab"));
    return root.Add<RacetrackMeshTemplate>();
  }

  static Object& SlabOf(const RacetrackMeshTemplate& road) { return *road.Owner().FindChild("Slab"); }
  static RacetrackCurve& CurveOf(const Racetrack& track, int index) { return *track.Curves().at(index); }

  static void EndAt(RacetrackCurve& curve, Vec3 position) {
    curve.Type = RacetrackCurveType::Bezier;
    curve.EndPosition = position;
  }

  /// The vertices of each copy's first mesh, in world space.
  static std::vector<std::vector<Vec3>> WorldVertices(const Racetrack& track) {
    std::vector<std::vector<Vec3>> copies;
    for (const auto* copy : Trackloom::FindTemplateCopies(track.Curves())) {
      const auto& holder = *copy->Owner().GetInChildren<MeshRenderer>();
      // emplace_back copies the vertices first, so the transform changes that copy and leaves the
      // shared mesh as it was.
      for (Vec3& vertex : copies.emplace_back(holder.SharedMesh->Vertices))
        vertex = holder.Owner().TransformPoint(vertex);
    }
    return copies;
  }
};

}  // namespace wd
