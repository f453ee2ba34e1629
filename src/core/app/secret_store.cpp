/*
 * Talks to the desktop's Secret Service through libsecret. Lookup, Store and Remove each turn the
 * setting into two attributes under one schema and pass a blocking operation to RunWithLimit.
 * RunWithLimit runs it on a detached thread with a fresh connection and waits at most the store's
 * limit. The thread and the caller share a PendingCall, so a reply that comes after the caller
 * gave up lands in memory the thread still holds. Errors and timeouts both come back as
 * Unavailable with a message.
 */
#include "core/app/secret_store.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <libsecret/secret.h>

namespace
{

// Entries are matched on the two string attributes. The entry with a null name ends the attribute
// list, and the trailing zeros and nulls fill the struct's remaining fields.
const SecretSchema kSettingSchema = {"org.bramblesoft.Kestrel.Setting",
                                     SECRET_SCHEMA_NONE,
                                     {
                                         {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     },
                                     0,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

struct GErrorDeleter
{
    void operator()(GError* e) const { g_error_free(e); }
};
struct GObjectDeleter
{
    void operator()(gpointer o) const { g_object_unref(o); }
};
struct HashTableDeleter
{
    void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
struct SecretValueDeleter
{
    void operator()(SecretValue* v) const { secret_value_unref(v); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorDeleter>;
using ServicePtr = std::unique_ptr<SecretService, GObjectDeleter>;
using AttributesPtr = std::unique_ptr<GHashTable, HashTableDeleter>;
using ValuePtr = std::unique_ptr<SecretValue, SecretValueDeleter>;

// Takes ownership of `error` and frees it. A null error, as from a call that failed without
// setting one, gets the generic message.
SecretReply Failure(GError* error)
{
    ErrorPtr owned(error);
    SecretReply reply;
    reply.status = SecretReply::Unavailable;
    reply.error = owned ? wxString::FromUTF8(owned->message) : wxString(wxS("the credential store failed"));
    return reply;
}

// Which entry a call is about, as UTF-8 for the worker thread.
struct EntryName
{
    std::string application;
    std::string key;
};

// The varargs list ends with nullptr. Callers pass Attributes(entry).get() inside the blocking
// call, so the table lives until that full expression ends and is then unreferenced.
AttributesPtr Attributes(const EntryName& entry)
{
    return AttributesPtr(secret_attributes_build(&kSettingSchema, "application", entry.application.c_str(), "key",
                                                 entry.key.c_str(), nullptr));
}

// One call to the store, made on a thread of its own. Its state is shared with the caller so
// that a call the caller stopped waiting for can still finish safely on its own.
struct PendingCall
{
    // The cancellable lives as long as the PendingCall, which is freed only when both the thread's
    // and the caller's shared pointers are gone.
    PendingCall() : cancellable(g_cancellable_new()) {}
    ~PendingCall() { g_object_unref(cancellable); }

    GCancellable* cancellable;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    SecretReply reply;
};

using StoreOperation = std::function<SecretReply(SecretService* service, GCancellable* cancellable)>;

// Connects to the service (anew each time, so that a keyring that starts or stops while the
// program runs is seen) and runs `operation` on it, all within `limit`.
SecretReply RunWithLimit(std::chrono::milliseconds limit, StoreOperation operation)
{
    // Shared with the thread so that the reply, lock and cancellable outlive this function when
    // the wait times out.
    auto call = std::make_shared<PendingCall>();
    std::thread([call, operation = std::move(operation)] {
        SecretReply reply;
        {
            GError* error = nullptr;
            // The same cancellable is passed to the connection and to the operation, so a timeout
            // can interrupt either stage.
            ServicePtr service(secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                                                        call->cancellable, &error));
            reply = service ? operation(service.get(), call->cancellable) : Failure(error);
        }
        // Written under the lock even when the caller has stopped waiting; the thread's copy of
        // `call` keeps it valid.
        std::lock_guard<std::mutex> guard(call->lock);
        call->reply = std::move(reply);
        call->done = true;
        call->finished.notify_all();
    }).detach();

    std::unique_lock<std::mutex> guard(call->lock);
    // The predicate covers a notify that comes before the wait starts and spurious wakeups. The
    // reply is copied out while the lock is held.
    if (call->finished.wait_for(guard, limit, [&call] { return call->done; }))
        return call->reply;
    // The thread ends once the cancellation reaches the pending D-Bus call.
    g_cancellable_cancel(call->cancellable);
    // Status keeps its default, Unavailable. With the default limit the message reads "within 5000
    // ms".
    SecretReply reply;
    reply.error = wxString::Format(wxS("the credential store did not answer within %lld ms"),
                                   static_cast<long long>(limit.count()));
    return reply;
}

}  // namespace

SecretReply SecretStore::Lookup(const wxString& key) const
{
    const EntryName entry{std::string(m_application.utf8_str()), std::string(key.utf8_str())};
    return RunWithLimit(m_limit, [entry](SecretService* service, GCancellable* cancellable) {
        GError* error = nullptr;
        ValuePtr value(
            secret_service_lookup_sync(service, &kSettingSchema, Attributes(entry).get(), cancellable, &error));
        // An error means Unavailable; a null value without an error means the store answered with
        // no entry, so Missing.
        if (error)
            return Failure(error);
        SecretReply reply;
        reply.status = value ? SecretReply::Done : SecretReply::Missing;
        if (value)
        {
            gsize length = 0;
            const gchar* bytes = secret_value_get(value.get(), &length);
            // The secret's bytes come with their length and are decoded by that length, with no
            // reliance on a terminating null.
            reply.value = wxString::FromUTF8(bytes, length);
        }
        return reply;
    });
}

SecretReply SecretStore::Store(const wxString& key, const wxString& secret) const
{
    const EntryName entry{std::string(m_application.utf8_str()), std::string(key.utf8_str())};
    const std::string secretText(secret.utf8_str());
    return RunWithLimit(m_limit, [entry, secretText](SecretService* service, GCancellable* cancellable) {
        GError* error = nullptr;
        // The UTF-8 copy was made on the caller's thread and captured by value, so the thread
        // never reads the caller's wxString.
        ValuePtr value(secret_value_new(secretText.data(), static_cast<gssize>(secretText.size()), "text/plain"));
        // The name the user sees in the keyring manager.
        const std::string label = entry.application + " " + entry.key;
        if (!secret_service_store_sync(service, &kSettingSchema, Attributes(entry).get(), SECRET_COLLECTION_DEFAULT,
                                       label.c_str(), value.get(), cancellable, &error))
            return Failure(error);
        SecretReply reply;
        reply.status = SecretReply::Done;
        return reply;
    });
}

SecretReply SecretStore::Remove(const wxString& key) const
{
    const EntryName entry{std::string(m_application.utf8_str()), std::string(key.utf8_str())};
    return RunWithLimit(m_limit, [entry](SecretService* service, GCancellable* cancellable) {
        GError* error = nullptr;
        // False without an error means there was nothing to remove.
        secret_service_clear_sync(service, &kSettingSchema, Attributes(entry).get(), cancellable, &error);
        if (error)
            return Failure(error);
        SecretReply reply;
        reply.status = SecretReply::Done;
        return reply;
    });
}
