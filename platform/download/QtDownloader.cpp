#include "platform/download/QtDownloader.h"

#include "platform/qt/Text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace mx::platform {
namespace {

constexpr int kMostRedirects = 10;

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// A body announced as longer than the cap is refused before it is read.
bool AnnouncedTooLarge(QNetworkReply& reply, std::size_t maxBytes) {
  const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
  return length.isValid() && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
         length.toULongLong() > maxBytes;
}

}  // namespace

DownloadResult QtDownloader::Fetch(const DownloadRequest& request) {
  DownloadResult result;
  if (fetching_) {
    result.outcome = DownloadOutcome::Busy;
    return result;
  }
  const QUrl url(ToQString(request.address), QUrl::StrictMode);
  if (!IsWebAddress(url)) {
    result.outcome = DownloadOutcome::BadAddress;
    return result;
  }
  fetching_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{fetching_};

  QNetworkAccessManager manager;
  QNetworkRequest get(url);
  get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  get.setMaximumRedirectsAllowed(kMostRedirects);
  get.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  get.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mensurix"));
  QNetworkReply* reply = manager.get(get);

  QByteArray body;
  bool tooLarge = false;
  bool timedOut = false;
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
    if (AnnouncedTooLarge(*reply, request.maxBytes)) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    body += reply->readAll();
    if (static_cast<std::size_t>(body.size()) > request.maxBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  deadline.start(request.timeout);
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();

  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply->error();
  if (!tooLarge && !timedOut && error == QNetworkReply::NoError) {
    body += reply->readAll();
    tooLarge = static_cast<std::size_t>(body.size()) > request.maxBytes;
  }
  const bool redirectFailed =
      error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError;
  if (tooLarge) {
    result.outcome = DownloadOutcome::TooLarge;
  } else if (timedOut) {
    result.outcome = DownloadOutcome::TimedOut;
  } else if (!redirectFailed && result.httpStatus != 0 && result.httpStatus != 200) {
    result.outcome = DownloadOutcome::HttpError;
  } else if (error != QNetworkReply::NoError || result.httpStatus != 200) {
    result.outcome = DownloadOutcome::NetworkError;
  } else {
    result.outcome = DownloadOutcome::Fetched;
    result.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
  }
  delete reply;  // before the loop and the body it reports to
  return result;
}

}  // namespace mx::platform
