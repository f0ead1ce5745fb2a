/*
 * Creates objects from templates found by resource path; the longer overload builds on the shorter
 * one and passes its null on.
 */
#include "framework/utils/prefap_utils.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace wd::Varnok::PrefapUtils {
namespace {

std::string_view LastSegment(std::string_view path) {
  while (path.ends_with('/')) path.remove_suffix(1);
  // "ui/Popup" gives "Popup". Without a slash, rfind returns npos, and adding 1 wraps it to 0, so
  // the whole path stays.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

Object* LoadPrefab(std::string_view path, bool setActive, Object* parent) {
  const Template* recipe = Resources::Find<Template>(path);
  if (!recipe) return nullptr;
  Object& instance = Instantiate(*recipe);
  instance.Name = LastSegment(path);
  instance.SetActive(setActive);
  if (parent) instance.SetParent(parent);
  return &instance;
}

Object* LoadPrefab(std::string_view path, bool setActive, Object* parent, float scale, Vec3 position) {
  Object* instance = LoadPrefab(path, setActive, parent);
  if (instance) {
    instance->SetLocalScale(Vec3{scale});
    instance->SetPosition(position);
  }
  return instance;
}

}  // namespace wd::Varnok::PrefapUtils
