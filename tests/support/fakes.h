#pragma once
// Test doubles for the platform services: scriptable, recording, never modal.
#include "platform/services.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class FakeClipboard : public Clipboard {
public:
    QString content;
    bool hasText = true;     // false: it holds something else (a picture)
    bool answers = true;     // false: the program holding it does not answer
    int busyWrites = 0;      // the next this-many writes find the clipboard held by another program
    int busyReads = 0;       // likewise for reads; -1 keeps it held for ever
    bool failWrites = false; // the system refuses every write (once no longer busy)
    bool failReads = false;  // likewise for reads
    int writeAttempts = 0;
    int readAttempts = 0;

    Outcome setText(const QString &text) override
    {
        ++writeAttempts;
        if (busyWrites != 0) {
            if (busyWrites > 0)
                --busyWrites;
            return held();
        }
        if (failWrites)
            return refused();
        content = text;
        hasText = true;
        return {};
    }
    Result<QString> text(qsizetype maxChars = kAnyLength) override
    {
        ++readAttempts;
        if (busyReads != 0) {
            if (busyReads > 0)
                --busyReads;
            return held();
        }
        if (failReads)
            return refused();
        if (!answers)
            return noAnswer();
        if (!hasText)
            return notText();
        if (content.size() > maxChars)
            return tooLong();
        return content;
    }
};

class RecordingMessages : public MessageBoxes {
public:
    struct Box {
        QString text;
        QString title;
    };
    QList<Box> shown;
    std::function<void(const Box &)> onShow;
    void show(const QString &text, const QString &title) override
    {
        shown.append({text, title});
        if (onShow)
            onShow(shown.last());
    }
};

class CountingLoop : public EventLoop {
public:
    int yields = 0;
    std::function<void()> onYield; // runs "pending messages", e.g. another click
    void yield() override
    {
        ++yields;
        if (onYield)
            onYield();
    }
};

class RecordingToast : public Toast {
public:
    int shown = 0;
    void showCopied() override { ++shown; }
};

class FakeUrlOpener : public UrlOpener {
public:
    QStringList opened;
    bool accept = true;
    Outcome open(const QString &url) override
    {
        opened.append(url);
        if (!accept)
            return failure(Failure::Kind::Refused, QStringLiteral("no handler for the address"));
        return {};
    }
};

class FakeDesktop : public DesktopFolder {
public:
    QString folder;
    QString path() override { return folder; }
};

// ---- HTTP and the per-user settings store ----
#include "platform/http_client.h"
#include "platform/settings_store.h"

#include <map>
#include <optional>

// Answers from a script keyed by URL (unknown URLs get no answer) and keeps
// every request it was sent.
class FakeHttpClient : public HttpClient {
public:
    // One scripted result; `answers[url] = ...` sets it.
    struct Scripted {
        HttpResult result = failure(Failure::Kind::Network, QStringLiteral("no answer"));
        Scripted &operator=(HttpResult next)
        {
            result = std::move(next);
            return *this;
        }
    };
    std::map<QString, Scripted> answers;
    QList<HttpRequest> sent;
    HttpResult send(const HttpRequest &request) override
    {
        sent.append(request);
        const auto it = answers.find(request.url);
        if (it == answers.end())
            return failure(Failure::Kind::Network, QStringLiteral("no answer"));
        return it->second.result;
    }
    // A complete answer with the given status and body.
    static HttpResult answer(int status, const QByteArray &body, const QByteArray &contentType = {})
    {
        return HttpAnswer{status, body, contentType};
    }
};

class FakeSettingsStore : public SettingsStore {
public:
    std::map<QString, QString> values; // "application/section/key" -> value
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;
    Result<QString> value(const QString &application, const QString &section, const QString &key) override
    {
        if (failReads)
            return failure(Failure::Kind::Unreadable, QStringLiteral("store not readable"));
        const auto it = values.find(application + u'/' + section + u'/' + key);
        return it == values.end() ? QString() : it->second;
    }
    Outcome setValue(const QString &application, const QString &section, const QString &key,
                     const QString &value) override
    {
        ++writes;
        if (failWrites)
            return failure(Failure::Kind::NoPermission, QStringLiteral("store not writable"));
        values[application + u'/' + section + u'/' + key] = value;
        return {};
    }
};

// ---- All of them at once ----
#include <QTemporaryDir>

// Every test double, wired into `services`, with the settings file and the
// desktop folder in a fresh temporary folder. Requests find no server and
// the install identifier goes to the fake store unless a test scripts them.
struct FakeServiceSet {
    FakeClipboard clipboard;
    RecordingMessages messages;
    CountingLoop loop;
    RecordingToast toast;
    FakeUrlOpener urls;
    FakeDesktop desktop;
    FakeHttpClient http;
    FakeSettingsStore store;
    FakeSettingsStore toolboxStore;
    QTemporaryDir dir;
    Services services;

    FakeServiceSet()
    {
        services.clipboard = &clipboard;
        services.messages = &messages;
        services.loop = &loop;
        services.toast = &toast;
        services.urls = &urls;
        services.desktop = &desktop;
        services.http = &http;
        services.store = &store;
        services.toolboxStore = &toolboxStore;
        services.settingsPath = dir.filePath(QStringLiteral("mydata.ini"));
        services.historyFolder = dir.filePath(QStringLiteral("history"));
        desktop.folder = dir.path();
    }
    FakeServiceSet(const FakeServiceSet &) = delete;
    FakeServiceSet &operator=(const FakeServiceSet &) = delete;
};
