/*
 * Serves canned HTTP answers on loopback from a worker thread with its own event loop. begin()
 * starts run(), which listens on a port the system picks, stores it and releases ready_ so begin()
 * can return. Each connection buffers bytes until the headers and the Content-Length body have
 * arrived. The request is then recorded under mutex_, for seen() to read from the test's thread,
 * and answered by its route before the connection closes.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for driving the real client. It runs
// in its own thread, because the client under test blocks the test's thread
// while it waits for the answer.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <map>
#include <memory>

class LoopbackServer : public QThread {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        bool silent = false;         // read the request, then never answer
        bool closeDelimited = false; // no Content-Length: the body ends when the connection closes
    };
    struct Seen {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QByteArray contentType;
        QByteArray body;
    };

    // Routes by path (without the query); other paths answer 404.
    explicit LoopbackServer(std::map<QByteArray, Route> routes) : routes_(std::move(routes)) {}
    // quit() ends exec() in the worker and wait() joins it, so the server is stopped before its
    // routes and records go.
    ~LoopbackServer() override
    {
        quit();
        wait();
    }

    // Starts the thread and waits until the server listens; false when it cannot.
    bool begin()
    {
        start();
        // run() releases even when listening fails, so this never hangs; reading port_ after the
        // acquire sees run()'s write.
        ready_.acquire();
        return port_ != 0;
    }
    quint16 port() const { return port_; }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    QList<Seen> seen() const
    {
        QMutexLocker lock(&mutex_);
        return seen_;
    }

    // A loopback port with nothing listening on it: connections are refused.
    static quint16 closedPort()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 0;
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

protected:
    void run() override
    {
        // Made inside run(), so the server and its sockets live in the worker thread and are
        // served by its exec().
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0))
            port_ = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            // One signal may cover several waiting connections, so all of them are taken.
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
        ready_.release();
        if (port_ != 0)
            exec();
    }

private:
    void serve(QTcpSocket *socket)
    {
        // Shared by the lambda's copies, so partial data survives between readyRead calls.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            // Splitting on '\n' and trimming each line drops the '\r'.
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            Seen seen;
            seen.method = requestLine.value(0);
            seen.target = requestLine.value(1);
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-length")
                    length = value.toLongLong();
                else if (name == "content-type")
                    seen.contentType = value;
            }
            // Waits for the whole body: headers ending at 100 with length 5 need 109 bytes.
            if (buffer->size() < headerEnd + 4 + length)
                return;
            seen.body = buffer->mid(headerEnd + 4, length);
            buffer->clear();
            {
                QMutexLocker lock(&mutex_);
                seen_.append(seen);
            }
            const QByteArray path = seen.target.split('?').first();
            const auto it = routes_.find(path);
            // Unknown paths get 404 "not found" with the default text/plain type.
            const Route route = it != routes_.end() ? it->second : Route{404, "not found"};
            // The connection stays open and unanswered until the client gives up.
            if (route.silent)
                return;
            QByteArray answer =
                "HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Not OK") + "\r\n";
            answer += "Content-Type: " + route.contentType + "\r\n";
            // Without a length, the close from disconnectFromHost marks the body's end.
            if (!route.closeDelimited)
                answer += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
            answer += "Connection: close\r\n\r\n" + route.body;
            socket->write(answer);
            socket->disconnectFromHost();
        });
    }

    const std::map<QByteArray, Route> routes_;
    QSemaphore ready_;
    quint16 port_ = 0;
    // Mutable so the const seen() can lock it.
    mutable QMutex mutex_;
    QList<Seen> seen_;
};
