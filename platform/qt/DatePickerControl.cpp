#include "platform/qt/Controls.h"

#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "res/ResourceTypes.h"

namespace mx::platform {

DatePickerControl::DatePickerControl(Window* page, int id, std::uint32_t style)
    : QDateEdit(QDate::currentDate(), page), Control(page, id) {
  setCalendarPopup(true);
  if (style & res::kAlignRight) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QDateEdit::userDateChanged, this, [this] { NotifyControl(DTN_DATETIMECHANGE); });
}

std::u16string DatePickerControl::Text() const { return ToU16(text()); }

}  // namespace mx::platform
