/*
 * Walks the curves in order and plans one copy for each template length, tracking two positions:
 * how far the curves have got and how far the copies have. Curves are taken in runs, each measured
 * first for its end and scale, then planned curve by curve. A template carries on over curves that
 * name none. Jumps, and curves before the first template, get no copies and bring both positions
 * together, so every run starts with the two equal.
 */
#include "track/build/copy_planner.h"

#include "track/build/spaced_items.h"

namespace wd::Trackloom {
namespace {

bool Decide(RemoveInternalFacesOption option, bool automatic) {
  return option == RemoveInternalFacesOption::Auto ? automatic : option == RemoveInternalFacesOption::Yes;
}

class CopyPlanner {
 public:
  CopyPlanner(const CurveList& curves, const RacetrackPath& path, RacetrackMeshInfoCache& cache, bool removeFaces)
      : _curves(curves), _path(path), _cache(cache), _removeFaces(removeFaces) {}

  std::vector<RacetrackTemplateCopyParams> Plan() {
    for (int index = 0; index < std::ssize(_curves);) {
      const RacetrackCurve& curve = *_curves[index];
      TakeTemplateOf(curve);
      if (curve.IsJump || !_template) {
        Skip(curve);
        ++index;
        continue;
      }
      const Run run = MeasureRun(index);
      for (; index <= run.Last; ++index) PlanCurve(index, run);
      // The squeeze made the last copy end with the curve, so the unsqueezed position drops its
      // surplus here. Otherwise the next run would start too far on.
      if (_curves[run.Last]->AlignMeshesToEnd) _meshZ = _curveZ;
    }
    return std::move(_copies);
  }

 private:
  /// Curves whose copies follow one another without a break, all squeezed alike.
  struct Run {
    int Last;
    float Origin;
    float ZScale;

    // Scales about the start of the run, which stays put: with Origin 100 and ZScale 0.9, 110
    // becomes 109.
    float Scaled(float meshZ) const { return Origin + (meshZ - Origin) * ZScale; }
  };

  bool IsLast(int index) const { return index + 1 == std::ssize(_curves); }
  float StrideOf(const Ref<RacetrackMeshTemplate>& laid) const { return _cache.GetTemplateInfo(laid.Get())->Stride(); }

  void TakeTemplateOf(const RacetrackCurve& curve) {
    // Naming the template already in use leaves the rhythm of its spaced items unbroken.
    if (!curve.Template || curve.Template == _template) return;
    _template = curve.Template;
    ActivateTemplateSpacingGroups(*_template, _spacing, _meshZ, _path.Params().SegmentLength);
  }

  void Skip(const RacetrackCurve& curve) {
    _meshZ = _curveZ += curve.Extent();
    for (RacetrackSpacingGroupState& state : _spacing) {
      if (state.IsActive) state.ZOffset = _curveZ;
    }
  }

  // Advances just as PlanCurve will, so the two must stay in step. Curves of 95 in all under a
  // template 10 long take 10 copies, which reach 100 and are squeezed by 0.95 if the last curve is
  // aligned.
  Run MeasureRun(int index) const {
    float stride = StrideOf(_template), end = _curveZ, covered = _meshZ;
    for (;; ++index) {
      const RacetrackCurve& curve = *_curves[index];
      if (curve.Template) stride = StrideOf(curve.Template);
      end += curve.Extent();
      while (covered < end) covered += stride;
      // Curves without length take no copies, and the scale would then be a division by zero.
      if (curve.AlignMeshesToEnd && covered > _meshZ) return {index, _meshZ, (end - _curveZ) / (covered - _meshZ)};
      if (curve.AlignMeshesToEnd || IsLast(index) || _curves[index + 1]->IsJump) return {index, _meshZ, 1};
    }
  }

  void PlanCurve(int index, const Run& run) {
    RacetrackCurve& curve = *_curves[index];
    // At a seen end no copy of the same run of template adjoins, so the automatic choice keeps the
    // faces there.
    const bool isStartSeen = index == 0 || curve.Template || _curves[index - 1]->IsJump;
    const bool isEndSeen = IsLast(index) || _curves[index + 1]->Template || _curves[index + 1]->IsJump;
    TakeTemplateOf(curve);
    const auto& info = *_cache.GetTemplateInfo(_template.Get());

    _curveZ += curve.Extent();
    // A copy belongs to the curve it starts on and may reach past its end. With a stride of 10,
    // curves of 25 and 4 get three copies and none, as the third already reaches 30.
    for (bool isFirst = true; _meshZ < _curveZ; isFirst = false) {
      const float meshEnd = _meshZ + info.Stride();
      const bool isLast = meshEnd >= _curveZ;
      _copies.push_back({
          .Curve = curve,
          .Template = _template,
          .TemplateInfo = info,
          .PathSection = {&_path, run.Scaled(_meshZ), run.Scaled(meshEnd)},
          .SpacingGroupStates = _spacing,
          .RemoveStartFaces = Decide(curve.RemoveStartInternalFaces, _removeFaces && !(isFirst && isStartSeen)),
          .RemoveEndFaces = Decide(curve.RemoveEndInternalFaces, _removeFaces && !(isLast && isEndSeen)),
          .ZScale = run.ZScale,
      });
      _meshZ = meshEnd;
      for (RacetrackSpacingGroupState& state : _spacing) {
        if (state.IsActive) state.SkipItemsBefore(run.Scaled(meshEnd));
      }
    }
  }

  const CurveList& _curves;
  const RacetrackPath& _path;
  RacetrackMeshInfoCache& _cache;
  const bool _removeFaces;

  Ref<RacetrackMeshTemplate> _template;
  SpacingStates _spacing;
  float _curveZ = 0;  // where the next curve starts
  float _meshZ = 0;   // where the next copy starts, before its run is squeezed
  std::vector<RacetrackTemplateCopyParams> _copies;
};

}  // namespace

std::vector<RacetrackTemplateCopyParams> GetTemplateCopyParams(const CurveList& curves, const RacetrackPath& path,
                                                               RacetrackMeshInfoCache& meshCache,
                                                               bool removeInternalFaces) {
  return CopyPlanner(curves, path, meshCache, removeInternalFaces).Plan();
}

}  // namespace wd::Trackloom
