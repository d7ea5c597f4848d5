#include "tests/urlaccess/httpserver.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <map>
#include <mutex>
#include <variant>

namespace testsupport {

namespace {

constexpr int kBetweenDrips = 100; // milliseconds
constexpr char kEndOfRequest[] = "\r\n\r\n";

/// For 127.0.0.1 and a hundred years; it serves nothing but these tests.
constexpr char kCertificate[] = "-----BEGIN CERTIFICATE-----\n"
                                "MIIBkDCCATagAwIBAgIUStrS/8vwXfK8ZY7UhdGasEvunuYwCgYIKoZIzj0EAwIw\n"
                                "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTEyMjEzMDE1NFoYDzIxMjYxMDI5\n"
                                "MTMwMTU0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
                                "PQMBBwNCAARL9rp9p2u6Qt+jodQ58Tzu4/YK94QyTtswrwwKGAjBbWdwK/fPLAu8\n"
                                "nyrMjO/BQNYa14ncu4JRb2E6jRdzcHbvo2QwYjAdBgNVHQ4EFgQUy/8ncj6sET4C\n"
                                "QdrRfwo2v5dy4zYwHwYDVR0jBBgwFoAUy/8ncj6sET4CQdrRfwo2v5dy4zYwDwYD\n"
                                "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
                                "IHVmdRwNfIpr5bYseFHxsh2QSq66nUDbwu2Kv8NYEPybAiEAx5B3Rx0mlY7zxdEY\n"
                                "MdvZDRpyYpfTe6n2TCXD2NHbdj4=\n"
                                "-----END CERTIFICATE-----\n";
constexpr char kKey[] = "-----BEGIN PRIVATE KEY-----\n"
                        "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgXkXiPthbTlvzXu3+\n"
                        "Cr7fvqA8gTM/kpNby4dOFM9mvsChRANCAARL9rp9p2u6Qt+jodQ58Tzu4/YK94Qy\n"
                        "TtswrwwKGAjBbWdwK/fPLAu8nyrMjO/BQNYa14ncu4JRb2E6jRdzcHbv\n"
                        "-----END PRIVATE KEY-----\n";

struct Redirect {
    std::string target;
};

QByteArray withHeaders(const char* status, const QByteArray& headers, const QByteArray& body) {
    return QByteArray("HTTP/1.1 ") + status + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

QByteArray withLength(const char* status, const QByteArray& body) {
    return withHeaders(status, "Content-Length: " + QByteArray::number(body.size()) + "\r\n", body);
}

QByteArray notFound() {
    return withLength("404 Not Found", "Nothing here.");
}

QByteArray redirection(const std::string& target) {
    return withHeaders("302 Found",
                       "Location: " + QByteArray::fromStdString(target) + "\r\nContent-Length: 0\r\n", {});
}

void writeWithoutEnd(QTcpSocket& socket, const QByteArray& beginning, const QByteArray& more) {
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket, more] {
        if (socket.bytesToWrite() == 0)
            socket.write(more);
    });
    socket.write(beginning + more);
}

void drip(QTcpSocket& socket) {
    socket.write(withHeaders("200 OK", {}, {}));
    auto* timer = new QTimer(&socket);
    QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("#"); });
    timer->start(kBetweenDrips);
}

void finish(QTcpSocket& socket, const QByteArray& bytes) {
    socket.write(bytes);
    socket.disconnectFromHost();
}

QTcpServer* makeServer(HttpServer::Kind kind, std::atomic<int>& handshakes) {
    if (kind == HttpServer::Kind::plain)
        return new QTcpServer;
    auto* server = new QSslServer;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(QByteArray(kCertificate)));
    configuration.setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
    server->setSslConfiguration(configuration);
    QObject::connect(server, &QSslServer::startedEncryptionHandshake, server,
                     [&handshakes] { ++handshakes; });
    return server;
}

} // namespace

class HttpServer::Pages {
public:
    using Page = std::variant<std::string, Redirect, Answer, std::chrono::milliseconds>;

    void set(const std::string& path, Page page) {
        const std::lock_guard lock(mutex_);
        pages_[path] = std::move(page);
    }

    bool wasSent(const std::string& text) {
        const std::lock_guard lock(mutex_);
        return std::ranges::any_of(asked_, [&](const auto& path) { return path.find(text) != path.npos; });
    }

    void reply(const std::string& path, QTcpSocket& socket) {
        const std::lock_guard lock(mutex_);
        asked_.push_back(path);
        const auto page = pages_.find(path);
        if (page == pages_.end())
            finish(socket, notFound());
        else if (const auto* body = std::get_if<std::string>(&page->second))
            finish(socket, withLength("200 OK", QByteArray::fromStdString(*body)));
        else if (const auto* redirect = std::get_if<Redirect>(&page->second))
            finish(socket, redirection(redirect->target));
        else if (const auto* late = std::get_if<std::chrono::milliseconds>(&page->second))
            QTimer::singleShot(*late, &socket, [&socket] { finish(socket, notFound()); });
        else
            misbehave(std::get<Answer>(page->second), path, socket);
    }

private:
    static void misbehave(Answer answer, const std::string& path, QTcpSocket& socket) {
        switch (answer) {
        case Answer::forbidden:
            return finish(socket, withLength("403 Forbidden", "No."));
        case Answer::closesAtOnce:
            return socket.abort();
        case Answer::closesEarly:
            return finish(socket, withHeaders("200 OK", "Content-Length: 24\r\n", "alias early\n"));
        case Answer::redirectLoop:
            return finish(socket, redirection(path));
        case Answer::silence:
            return;
        case Answer::drip:
            return drip(socket);
        case Answer::endlessBody:
            return writeWithoutEnd(socket, withHeaders("200 OK", {}, {}), QByteArray(65536, '#'));
        case Answer::hugeBody:
            return writeWithoutEnd(socket, withHeaders("200 OK", "Content-Length: 10000000000\r\n", {}),
                                   QByteArray(65536, '#'));
        case Answer::longList:
            return finish(socket, withHeaders("200 OK", {}, QByteArray(200000, '#')));
        case Answer::endlessHeaders:
            return writeWithoutEnd(socket, "HTTP/1.1 200 OK\r\n",
                                   QByteArray("X-More: of it\r\n").repeated(4096));
        }
    }

    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::vector<std::string> asked_;
};

HttpServer::HttpServer(Kind kind)
    : noProxy_("no_proxy", "127.0.0.1,localhost"),
      pages_(std::make_unique<Pages>()),
      kind_(kind),
      server_(makeServer(kind, handshakes_)) {
    server_->listen(QHostAddress::LocalHost);
    port_ = server_->serverPort();
    QObject::connect(server_, &QTcpServer::newConnection, server_, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->peek(socket->bytesAvailable()).contains(kEndOfRequest))
                    return;
                const QList<QByteArray> words = socket->readAll().split(' ');
                ++requests_;
                pages_->reply(words.value(1).toStdString(), *socket);
            });
        }
    });
    QObject::connect(&thread_, &QThread::finished, server_, &QObject::deleteLater);
    QObject::connect(&thread_, &QThread::finished, [this] { ended_ = true; });
    server_->moveToThread(&thread_);
    thread_.start();
}

HttpServer::~HttpServer() {
    thread_.quit();
    thread_.wait();
    // The thread sanitizer does not see that wait waits; it sees this.
    while (!ended_) {
    }
}

void HttpServer::serve(const std::string& path, const std::string& body) {
    pages_->set(path, body);
}

void HttpServer::redirect(const std::string& path, const std::string& target) {
    pages_->set(path, Redirect{target});
}

void HttpServer::answer(const std::string& path, Answer answer) {
    pages_->set(path, answer);
}

void HttpServer::missLate(const std::string& path, std::chrono::milliseconds after) {
    pages_->set(path, after);
}

bool HttpServer::wasSent(const std::string& text) const {
    return pages_->wasSent(text);
}

std::string HttpServer::url(const std::string& path) const {
    return (kind_ == Kind::plain ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port_) + path;
}

} // namespace testsupport
