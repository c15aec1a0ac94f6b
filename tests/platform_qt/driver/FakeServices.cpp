/*
 * Message boxes and accepted downloads are recorded first and then answered from the front of a
 * queue the test filled. An empty queue adds a test failure and still returns a cancelling or
 * failed result, so the calling code can run on to its end. Registry values are put through
 * CreateKey, a write and CloseKey, and writes to the user's hive are counted on their way to the
 * in-memory store.
 */
#include "FakeServices.h"

#include "platform/qt/Messages.h"
#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

namespace mx::test {

void FakeClipboard::SetText(std::u16string_view value) {
  text.assign(value.data(), value.size());
  hasText = true;
  ++writes;
}

int FakeMessageBoxes::Show(std::u16string_view text, std::u16string_view caption, platform::MessageBoxIcon icon,
                           platform::MessageBoxButtons buttons) {
  shown.push_back({std::u16string(text), std::u16string(caption), icon, buttons});
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected message box: " << platform::ToQString(text).toStdString();
    // A box with only OK has no cancel to give, so it is answered with IDOK.
    return buttons == platform::MessageBoxButtons::Ok ? platform::IDOK : platform::IDCANCEL;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

// The count and the list of marks grow together, before the base class stores anything, so a write
// is counted even when storing it fails.
bool FakeRegistry::Persist(platform::Hive hive, const std::vector<platform::RegChange>& changes) {
  if (hive == platform::Hive::CurrentUser) {
    ++userHiveWrites;
    userHiveWritesRemade.push_back(userRemade_);
  }
  return MemoryRegistry::Persist(hive, changes);
}

void FakeRegistry::PutDword(platform::Hive hive, std::u16string_view path, std::u16string_view name,
                            std::uint32_t value) {
  platform::RegKey key = 0;
  CreateKey(hive, path, key);
  WriteDword(key, name, value);
  CloseKey(key);
}

void FakeRegistry::PutText(platform::Hive hive, std::u16string_view path, std::u16string_view name,
                           std::u16string_view text) {
  platform::RegKey key = 0;
  CreateKey(hive, path, key);
  std::vector<std::uint8_t> bytes;
  // Text is stored as UTF-16, low byte first, whatever the byte order of the host: u"A" gives 41
  // 00 and, with the terminator below, four bytes in all.
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  SetValue(key, name, platform::ValueType::Text, bytes.data(), bytes.size());
  CloseKey(key);
}

namespace {

platform::DownloadResult Failure(platform::DownloadOutcome outcome, int httpStatus) {
  platform::DownloadResult result;
  result.outcome = outcome;
  result.httpStatus = httpStatus;
  return result;
}

}  // namespace

platform::DownloadResult FakeDownloader::Fetch(const platform::DownloadRequest& request) {
  // A fetch started from duringFetch ends here: it is counted in refused but neither recorded nor
  // given a queued answer, which stays for the outer fetch.
  if (fetching_) {
    ++refused;
    return Failure(platform::DownloadOutcome::Busy, 0);
  }
  requests.push_back(request);
  fetching_ = true;
  // With neither a delay nor a hook no loop runs, and the fetch returns without handling events.
  if (delay.count() > 0 || duringFetch) {
    QEventLoop loop;
    if (duringFetch) QTimer::singleShot(0, &loop, [this] { duringFetch(); });
    QTimer::singleShot(delay, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  fetching_ = false;
  // The queue is read only after the loop, so duringFetch may still queue the answer to this very
  // fetch.
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected download of " << platform::ToQString(request.address).toStdString();
    return Failure(platform::DownloadOutcome::NetworkError, 0);
  }
  platform::DownloadResult answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

void FakeDownloader::AnswerBody(std::string body) {
  platform::DownloadResult answer = Failure(platform::DownloadOutcome::Fetched, 200);
  answer.body = std::move(body);
  answers.push_back(std::move(answer));
}

void FakeDownloader::AnswerFailure(platform::DownloadOutcome outcome, int httpStatus) {
  answers.push_back(Failure(outcome, httpStatus));
}

}  // namespace mx::test
