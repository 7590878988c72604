// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

// A stand-in desktop notification service for the tests: it owns
// org.freedesktop.Notifications on the session bus and appends every notification it is
// sent to a file, one line each: summary, a tab, the body with its line breaks as "\n".
// Once it owns the name it creates READY_FILE.
//
// usage: notification_recorder RECORD_FILE READY_FILE

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QFile>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>

class NotificationService final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    NotificationService(QObject* owner, QString record)
        : QDBusAbstractAdaptor(owner), record_(std::move(record)) {}

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout) {
        Q_UNUSED(appName)
        Q_UNUSED(replacesId)
        Q_UNUSED(appIcon)
        Q_UNUSED(actions)
        Q_UNUSED(hints)
        Q_UNUSED(expireTimeout)
        QFile file(record_);
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            QString line = summary + QLatin1Char('\t') + body;
            line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            file.write((line + QLatin1Char('\n')).toUtf8());
        }
        return ++sent_;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("Cyclarium tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification_recorder");
    }
    void CloseNotification(uint) {}

  private:
    QString record_;
    uint sent_ = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: notification_recorder RECORD_FILE READY_FILE\n");
        return 2;
    }
    QObject root;
    new NotificationService(&root, QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &root) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "notification_recorder: cannot own the service name\n");
        return 1;
    }
    QFile ready(QString::fromLocal8Bit(argv[2]));
    if (!ready.open(QIODevice::WriteOnly)) return 1;
    ready.close();
    return app.exec();
}

#include "notification_recorder.moc"
