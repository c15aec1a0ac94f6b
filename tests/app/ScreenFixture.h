#pragma once

// A device screen on the offscreen platform with doubles for the system's services, for the
// tests of the program's screens. Modal pages are answered by the functions queued with
// AnswerNext, in the order the pages open.

#include "app/settings/SettingsStore.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Density.h"
#include "platform/qt/Device.h"
#include "platform/qt/Page.h"
#include "platform/qt/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mx::test {

class ModalAnswers : public platform::ModalObserver {
 public:
  using Answer = std::function<void(platform::Page&)>;
  void AnswerNext(Answer answer) { answers_.push_back(std::move(answer)); }
  const std::vector<int>& OpenedDialogs() const { return opened_; }
  bool AllAnswered() const { return answers_.empty(); }

  void ModalStarted(platform::Page& page) override {
    opened_.push_back(page.DialogId());
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected modal page " << page.DialogId();
      page.EndDialog(platform::IDCANCEL);
      return;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(page);
  }

 private:
  std::deque<Answer> answers_;
  std::vector<int> opened_;
};

class RecordingOpener : public platform::ShellOpener {
 public:
  bool Open(std::u16string_view target) override {
    opened.emplace_back(target);
    return true;
  }
  std::vector<std::u16string> opened;
};

class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();

  void SetUp() override;
  void TearDown() override;

  // Builds the device screen anew at this density and size (pixels at that density).
  void MakeDevice(platform::Density density, QSize size = {});
  // Makes the platform themed (version 5.2 with release ".6.0") or not (no release record).
  void SetThemed(bool themed);

  std::optional<std::uint32_t> StoredDword(std::u16string_view name);

  platform::MemoryRegistry registry_;
  platform::FixedOsInfo os_{platform::OsVersion{5, 2, 0}};
  RecordingOpener opener_;
  ModalAnswers answers_;
  std::unique_ptr<platform::ScopedCoreServices> core_;
  std::unique_ptr<platform::Device> device_;
};

// Clicks at a point of a widget as a tap does: press and release.
void Tap(QWidget* widget, QPoint point);
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// What the widget shows now.
QImage Snapshot(QWidget* widget);

}  // namespace mx::test
