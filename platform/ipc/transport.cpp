// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/transport.h"

namespace platform::ipc
{

std::optional<Transport> transportFor(const QString& serverProtokoll)
{
    // The client configuration names the transport. The direct kind (no protocol, or the
    // remote-procedure-call protocol of a server on this machine) reaches the server stand-in's
    // local socket through "kalVORITesServer." + class. Every remote protocol (the object
    // broker, with or without its TLS tunnel, and the web transports) goes through the proxy
    // component "KTSProxy." + class, which speaks our protocol over TLS to ServerName.
    const QString p = serverProtokoll.trimmed().toUpper();
    if (p.isEmpty() || p == u"NCACN_IP_TCP")
        return Transport::Direct;
    if (p == u"CORBA" || p == u"CORBASSL" || p == u"HTTP" || p == u"HTTPS")
        return Transport::Proxy;
    return std::nullopt;
}

std::optional<ServerAddress> parseServerName(const QString& serverName)
{
    QString text = serverName.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    ServerAddress address;
    QString portText;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        address.host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            portText = rest.mid(1);
        }
    } else if (text.count(u':') == 1) {
        address.host = text.section(u':', 0, 0);
        portText = text.section(u':', 1);
    } else if (text.count(u':') > 1) {
        address.host = text; // a bare IPv6 address
    } else {
        address.host = text;
    }
    if (address.host.isEmpty())
        return std::nullopt;
    if (portText.isEmpty()) {
        address.port = kDefaultTlsPort;
    } else {
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        if (!ok || port == 0 || port > 65535)
            return std::nullopt;
        address.port = quint16(port);
    }
    return address;
}

} // namespace platform::ipc
