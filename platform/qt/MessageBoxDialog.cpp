#include "platform/qt/MessageBoxDialog.h"

#include "platform/qt/Messages.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace mx::platform {
namespace {

struct Choice {
  QDialogButtonBox::StandardButton button;
  int command;
};

struct ButtonsRow {
  MessageBoxButtons buttons;
  std::vector<Choice> choices;  // the first is the default
};

const ButtonsRow kButtons[] = {
    {MessageBoxButtons::Ok, {{QDialogButtonBox::Ok, IDOK}}},
    {MessageBoxButtons::OkCancel, {{QDialogButtonBox::Ok, IDOK}, {QDialogButtonBox::Cancel, IDCANCEL}}},
    {MessageBoxButtons::YesNo, {{QDialogButtonBox::Yes, IDYES}, {QDialogButtonBox::No, IDNO}}},
    {MessageBoxButtons::YesNoCancel,
     {{QDialogButtonBox::Yes, IDYES}, {QDialogButtonBox::No, IDNO}, {QDialogButtonBox::Cancel, IDCANCEL}}},
    {MessageBoxButtons::RetryCancel, {{QDialogButtonBox::Retry, IDRETRY}, {QDialogButtonBox::Cancel, IDCANCEL}}},
};

const std::vector<Choice>& ChoicesOf(MessageBoxButtons buttons) {
  for (const ButtonsRow& row : kButtons) {
    if (row.buttons == buttons) return row.choices;
  }
  // A value without a row falls back to the first one, so the Ok row must stay at the top of the
  // table.
  return kButtons[0].choices;
}

bool Offers(const std::vector<Choice>& choices, int command) {
  for (const Choice& c : choices) {
    if (c.command == command) return true;
  }
  return false;
}

// What Escape chooses, as the system's box does: Cancel, else the only button, else No.
int EscapeCommand(const std::vector<Choice>& choices) {
  if (Offers(choices, IDCANCEL)) return IDCANCEL;
  // A box with only OK gives IDOK here. Yes and No without Cancel go on to the next line and give
  // IDNO.
  if (choices.size() == 1) return choices.front().command;
  return Offers(choices, IDNO) ? IDNO : IDCANCEL;
}

struct IconRow {
  MessageBoxIcon icon;
  QStyle::StandardPixmap pixmap;
};

constexpr IconRow kIcons[] = {
    {MessageBoxIcon::Information, QStyle::SP_MessageBoxInformation},
    {MessageBoxIcon::Warning, QStyle::SP_MessageBoxWarning},
    {MessageBoxIcon::Error, QStyle::SP_MessageBoxCritical},
    {MessageBoxIcon::Question, QStyle::SP_MessageBoxQuestion},
};

// Room for the caption in a window manager's title bar: its text in a bold title font, and the
// window's icon, its close, maximize and minimize buttons and the bar's margins, each about as
// wide as the bar is high.
int CaptionWidth(const QWidget& box) {
  constexpr int kBarPieces = 6;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics title(font);
  const int bar = std::max(title.height() + 8, box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box));
  return title.horizontalAdvance(box.windowTitle()) + kBarPieces * bar;
}

// Copy (Ctrl+C) anywhere in the box takes its message, as the system's box gives its text (a
// tip's amounts...); the buttons pass the key on to the box.
class CopyKey : public QObject {
 public:
  explicit CopyKey(std::u16string_view text) : text_(text) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
      return QObject::eventFilter(watched, e);
    }
    if (Clipboard* clipboard = Shell().clipboard) clipboard->SetText(text_);
    return true;
  }

 private:
  std::u16string text_;
};

// The boxes RunMessageBox shows, innermost last.
std::vector<QDialog*>& OpenBoxes() {
  // The pointers own nothing: each names a dialog on the stack of a RunMessageBox call and is
  // valid only until that call returns.
  static std::vector<QDialog*> open;
  return open;
}

}  // namespace

int RunMessageBox(QWidget* over, std::u16string_view text, std::u16string_view caption, MessageBoxIcon icon,
                  MessageBoxButtons buttons) {
  QDialog box(over);
  box.setWindowTitle(ToQString(caption));
  auto* row = new QHBoxLayout;
  for (const IconRow& known : kIcons) {
    if (known.icon != icon) continue;
    auto* picture = new QLabel;
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    picture->setPixmap(box.style()->standardIcon(known.pixmap, nullptr, &box).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);
  }
  auto* words = new QLabel(ToQString(text));
  words->setTextFormat(Qt::PlainText);
  row->addWidget(words, 1);

  const std::vector<Choice>& choices = ChoicesOf(buttons);
  auto* buttonRow = new QDialogButtonBox;
  for (const Choice& c : choices) {
    QPushButton* button = buttonRow->addButton(c.button);
    QObject::connect(button, &QPushButton::clicked, &box, [&box, command = c.command] { box.done(command); });
    if (&c == &choices.front()) button->setDefault(true);
  }
  auto* layout = new QVBoxLayout(&box);
  layout->addLayout(row);
  layout->addWidget(buttonRow);

  CopyKey copy(text);
  box.installEventFilter(&copy);

  // As wide as the text on one line needs, and as the caption needs beside a window manager's
  // buttons, up to the device screen's width; beyond it the text wraps and the box grows in
  // height.
  const int limit = over ? over->width() : QGuiApplication::primaryScreen()->availableGeometry().width();
  const int wanted = std::max(box.sizeHint().width(), CaptionWidth(box));
  if (wanted > limit) {
    words->setWordWrap(true);
    layout->activate();
    box.setFixedSize(limit, box.heightForWidth(limit));
  } else {
    box.setFixedSize(wanted, box.heightForWidth(wanted) > 0 ? box.heightForWidth(wanted) : box.sizeHint().height());
  }
  OpenBoxes().push_back(&box);
  const int chosen = box.exec();
  OpenBoxes().pop_back();
  return chosen == QDialog::Rejected ? EscapeCommand(choices) : chosen;
}

void CloseMessageBoxDialogs() {
  // Works on a copy, so the loop does not depend on the shared stack, from which each run removes
  // its own entry once its exec returns.
  const std::vector<QDialog*> open = OpenBoxes();
  for (auto box = open.rbegin(); box != open.rend(); ++box) (*box)->reject();
}

}  // namespace mx::platform
