// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace cyc {
namespace {

// The same name serves as the bus name and as the interface name of the Notify call below.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// A notification that does not arrive in this time is not worth freezing the window for.
constexpr int kCallTimeoutMs = 3000;

}  // namespace

// First asks whether a process already owns the service name, then whether the bus daemon can
// start it on demand; a disconnected bus or a bus without an interface object gives false.
bool DesktopNotifier::Available() const {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    if (bus.interface()->isServiceRegistered(kService).value()) return true;
    // A service the bus starts on demand counts too.
    const QDBusReply<QStringList> activatable = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames")));
    return activatable.isValid() && activatable.value().contains(kService);
}

bool DesktopNotifier::Send(const std::string& summary, const std::string& body) const {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Notify arguments in order: application name, replaces-id 0 for a new notification, icon
    // name, summary, body, no actions, hints naming the desktop entry, and expire timeout -1 for
    // the server's default.
    call << QStringLiteral("Cyclarium") << 0u << QStringLiteral("cyclarium")
         << QString::fromStdString(summary) << QString::fromStdString(body) << QStringList()
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral(CYCLARIUM_APP_ID)}} << -1;
    // Blocks the calling thread for at most kCallTimeoutMs; an error reply or a timeout leaves the
    // reply invalid, so Send returns false.
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    return reply.isValid();
}

}  // namespace cyc
