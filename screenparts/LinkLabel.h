#pragma once

#include "platform/qt/Controls.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <string>
#include <string_view>

namespace mx {

// A static text turned into a link: drawn in blue with an underlined copy of its font, and a tap
// released over it opens its address (or, with no address, its own text) with the desktop's
// handler. Only absolute http and https addresses are opened; anything else is ignored, so a
// label can never start a program or open a local file. The label keeps its alignment: centred
// and right-aligned texts wrap at word breaks, left-aligned ones stay on one line. The link
// follows its label: once the page destroys the label, the link does nothing.
class LinkLabel : public QObject {
 public:
  LinkLabel() = default;
  LinkLabel(const LinkLabel&) = delete;
  LinkLabel& operator=(const LinkLabel&) = delete;

  void Attach(platform::LabelControl& label);
  void SetAddress(std::u16string_view address) { address_ = address; }
  const std::u16string& Address() const { return address_; }

  // True for an absolute http or https address with a host.
  static bool IsWebAddress(std::u16string_view text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paint();
  void Open() const;

  QPointer<platform::LabelControl> label_;
  // The same label as an object, which the filter compares: a label being destroyed is no longer
  // a LabelControl when it sends its last events.
  QPointer<QObject> watched_;
  QFont font_;
  std::u16string address_;
};

}  // namespace mx
