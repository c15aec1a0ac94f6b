/*
 * Controls pass their commands and notifications to their page here, and icons come from one
 * loader shared by the whole program.
 */
#include "platform/qt/Controls.h"

#include "platform/qt/Window.h"

namespace mx::platform {
namespace {

IconLoader& Loader() {
  // Built on first use, so it is ready even if a loader is installed during static initialisation.
  static IconLoader loader;
  return loader;
}

}  // namespace

void Control::NotifyCommand(int code) const {
  if (page_) page_->SendCommand(id_, code);
}

void Control::NotifyControl(int code, void* data) const {
  // A control without a page drops its notification.
  if (!page_) return;
  Message m{.code = WM_NOTIFY, .id = id_, .notification = code, .data = data};
  page_->SendMessage(m);
}

void SetIconLoader(IconLoader loader) { Loader() = std::move(loader); }

QIcon LoadIcon(int iconId) { return Loader() ? Loader()(iconId) : QIcon(); }

SipPreferenceControl::SipPreferenceControl(Window* page) : QWidget(page) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

}  // namespace mx::platform
