#pragma once
// Keyrings for tests, all on the private session bus that the test command starts with its
// own unlocked gnome-keyring.

#include <memory>
#include <string>

#include "core/app/secret_store.h"

// A store in the real keyring whose entries belong to an application name of this test
// alone, so tests running at once never see each other's entries or the program's.
SecretStore PrivateKeyringStore();

// While alive, every keyring call of this process goes to the service owning `busName` on
// the bus instead of the desktop's keyring (libsecret's SECRET_SERVICE_BUS_NAME). Only for a
// moment when no other thread of the test calls the keyring.
class KeyringServiceName
{
public:
    explicit KeyringServiceName(const std::string& busName);
    ~KeyringServiceName();
    KeyringServiceName(const KeyringServiceName&) = delete;
    KeyringServiceName& operator=(const KeyringServiceName&) = delete;

private:
    bool m_hadPrevious = false;
    std::string m_previous;
};

// A name nobody owns on the bus: a keyring that is not there, every call fails at once.
extern const char* const kAbsentKeyringService;

// Owns a bus name and never answers a call to it: a keyring that hangs (a prompt nobody
// answers, a wedged daemon).
class SilentKeyring
{
public:
    SilentKeyring();
    ~SilentKeyring();
    SilentKeyring(const SilentKeyring&) = delete;
    SilentKeyring& operator=(const SilentKeyring&) = delete;

    // False when the name could not be taken.
    bool IsOnBus() const { return m_onBus; }
    const std::string& BusName() const { return m_name; }

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
    std::string m_name;
    bool m_onBus = false;
};
