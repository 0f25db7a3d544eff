// Receives the addresses the desktop would have opened.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <string>
#include <vector>

namespace vt::test {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string>* log = nullptr;

public Q_SLOTS:
    void Catch(const QUrl& url) {
        if (log != nullptr) {
            log->push_back("open " + url.toString().toStdString());
        }
    }
};

// While it lives, "https" addresses go to `log` ("open <address>") instead of a browser.
class OpenedUrls {
public:
    explicit OpenedUrls(std::vector<std::string>* log) {
        FCatcher.log = log;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &FCatcher, "Catch");
    }
    ~OpenedUrls() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;

private:
    UrlCatcher FCatcher;
};

}  // namespace vt::test
