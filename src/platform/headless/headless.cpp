#include "platform/headless/headless.h"

namespace game::platform {

namespace {
template <class T, class D>
std::unique_ptr<T> or_default(std::unique_ptr<T> p) {
  if (!p) return std::make_unique<D>();
  return p;
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions opt)
    : resources_(or_default<Resources, MemoryResources>(std::move(opt.resources))),
      storage_(or_default<Storage, MemoryStorage>(std::move(opt.storage))),
      view_{clock, *resources_, renderer,  font_,  scene_, particles_,
            audio, input,       *storage_, bridge, system} {
  renderer.resize(opt.width, opt.height);
  system.lang = opt.language;
  bridge.version = opt.version_code;
  bridge.folder = storage_->folder();
}

}  // namespace game::platform
