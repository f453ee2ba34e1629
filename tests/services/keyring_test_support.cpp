/*
 * Test doubles for the keyring: private stores with unique application names, a scoped override of
 * the Secret Service bus name, and a name on the session bus that takes calls and never answers
 * them. A SilentKeyring opens its own bus connection and installs a filter that drops every
 * incoming method call, so callers wait until their own time limit. KeyringServiceName saves and
 * restores SECRET_SERVICE_BUS_NAME around its lifetime.
 */
#include "keyring_test_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <atomic>

#include <gio/gio.h>

namespace
{

std::string UniqueSuffix()
{
    // Atomic so that stores made on several threads still get distinct suffixes.
    static std::atomic<int> counter{0};
    // Process id plus a per-process count: in process 4321 the second call gives "4321-2", so the
    // store's application name is "KestrelTest-4321-2". Runs at once differ by pid, and stores
    // within one run by the count.
    return std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// Drops every call that arrives, so that no reply is ever sent.
GDBusMessage* SwallowCalls(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer)
{
    // Only incoming method calls are dropped; replies and signals, including the reply to
    // RequestName below, still pass through.
    if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL)
    {
        // A GDBus filter that returns null takes over the message and must release it.
        g_object_unref(message);
        return nullptr;
    }
    return message;
}

}  // namespace

const char* const kAbsentKeyringService = "org.bramblesoft.KestrelTest.Absent";

SecretStore PrivateKeyringStore()
{
    // Each store gets the shared SecretStore::kTimeLimit, so the timing tests measure the same
    // limit the program uses.
    return SecretStore(wxString::FromUTF8("KestrelTest-" + UniqueSuffix()), SecretStore::kTimeLimit);
}

KeyringServiceName::KeyringServiceName(const std::string& busName)
{
    // Saves the earlier value, or that there was none, so the destructor can put back exactly what
    // was there, including an unset variable.
    const char* previous = getenv("SECRET_SERVICE_BUS_NAME");
    m_hadPrevious = previous != nullptr;
    if (previous)
        m_previous = previous;
    setenv("SECRET_SERVICE_BUS_NAME", busName.c_str(), 1);
}

KeyringServiceName::~KeyringServiceName()
{
    if (m_hadPrevious)
        setenv("SECRET_SERVICE_BUS_NAME", m_previous.c_str(), 1);
    else
        unsetenv("SECRET_SERVICE_BUS_NAME");
}

struct SilentKeyring::Connection
{
    GDBusConnection* bus = nullptr;
};

SilentKeyring::SilentKeyring() : m_connection(std::make_unique<Connection>())
{
    m_name = "org.bramblesoft.KestrelTest.Silent" + std::to_string(getpid());
    for (char& c : m_name)
        if (c == '-')
            c = '_';
    // Null when the session bus address cannot be found; m_onBus then stays false.
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!address)
        return;
    // A connection of its own: the process's shared one must keep answering normally.
    m_connection->bus = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    g_free(address);
    if (!m_connection->bus)
        return;
    // The filter is installed before the name is taken, so no call to the name can reach a handler
    // first.
    g_dbus_connection_add_filter(m_connection->bus, SwallowCalls, nullptr, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        m_connection->bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", m_name.c_str(), 4u /* do not queue */), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
        5000, nullptr, nullptr);
    if (!reply)
        return;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    // RequestName answers 1 only when this connection became the name's primary owner; any other
    // result leaves IsOnBus() false.
    m_onBus = result == 1;  // primary owner
}

SilentKeyring::~SilentKeyring()
{
    if (m_connection->bus)
    {
        // Closing makes the bus answer the swallowed calls with an error.
        g_dbus_connection_close_sync(m_connection->bus, nullptr, nullptr);
        // Released after closing, since the close needs the connection still alive.
        g_object_unref(m_connection->bus);
    }
}
