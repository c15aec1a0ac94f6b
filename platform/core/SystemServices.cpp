/*
 * Swaps service pointers into Core() for the life of a scope object and takes them out again,
 * field by field. The whole old set is copied before anything is overwritten, and each field is
 * compared with what was installed before it is put back. SystemServices holds such a scope over
 * the services it owns.
 */
#include "platform/core/SystemServices.h"

namespace mx::platform {

namespace {

template <typename Service>
void Install(Service*& slot, Service* service) {
  if (service) slot = service;
}

// Puts back what was there, unless someone installed another service since.
template <typename Service>
void Restore(Service*& slot, Service* installed, Service* previous) {
  if (installed && slot == installed) slot = previous;
}

}  // namespace

ScopedCoreServices::ScopedCoreServices(const CoreServices& services) : previous_(Core()), installed_(services) {
  CoreServices& core = Core();
  Install(core.registry, services.registry);
  Install(core.folders, services.folders);
  Install(core.locale, services.locale);
  Install(core.os, services.os);
  Install(core.clock, services.clock);
  Install(core.downloader, services.downloader);
}

ScopedCoreServices::~ScopedCoreServices() {
  CoreServices& core = Core();
  Restore(core.registry, installed_.registry, previous_.registry);
  Restore(core.folders, installed_.folders, previous_.folders);
  Restore(core.locale, installed_.locale, previous_.locale);
  Restore(core.os, installed_.os, previous_.os);
  Restore(core.clock, installed_.clock, previous_.clock);
  Restore(core.downloader, installed_.downloader, previous_.downloader);
}

// installed_ is the last member, so the services exist before their addresses reach Core() and are
// withdrawn from it before they are destroyed.
SystemServices::SystemServices() : installed_({.registry = &registry_, .folders = &folders_, .os = &os_, .clock = &clock_}) {
  SeedMachineHive(registry_);
}

}  // namespace mx::platform
