/*
 * Keeps the preferences as one JSON object in memory and writes it out whole. The static functions
 * forward to the `Prefs` service, which reads its file once at the start; from then on reads are
 * answered from memory, and a change only marks the store for a later flush. `Save` and the
 * destructor flush without waiting.
 */
#include "platform/prefs_store.h"

#include "platform/detail/deferred_file.h"
#include "platform/json.h"

namespace {

class Prefs final : public DeferredFile<Prefs> {
public:
    /// A file that cannot be read stops the start, lest the next flush overwrite what it holds.
    Prefs() : DeferredFile("prefs.json") {
        const std::optional<std::string> text = Files::ReadIfExists(path);
        if (!text) return;
        try {
            JsonValue stored = JsonValue::Parse(*text);
            if (!stored.IsObject()) throw JsonError("JSON: not an object");
            // Assigned only once the text has parsed and proved to be an object, so a damaged file
            // leaves the empty object in place.
            values = std::move(stored);
        } catch (const JsonError& error) {
            Log::Error("The preferences in {} are damaged and start afresh. {}", path.string(), error.what());
        }
    }

    // The flush has to happen here: once the base's destructor runs, `values` is gone and
    // `Content` can no longer be reached.
    ~Prefs() override { Flush(); }

    // `read` is one of the `As` methods of `JsonValue`; the `JsonError` it throws for a value of
    // another type is what turns into the fallback.
    template <class Type, class Read>
    Type ValueOr(std::string_view key, Type fallback, Read read) const {
        const JsonValue* value = values.Find(key);
        try {
            return value ? (value->*read)() : fallback;
        } catch (const JsonError&) {
            return fallback;
        }
    }

    void Set(std::string_view key, JsonValue value) {
        // Setting a value that is already stored marks nothing, so code may repeat it every frame
        // without causing writes.
        if (const JsonValue* old = values.Find(key); old && *old == value) return;
        values.Set(key, std::move(value));
        MarkChanged();
    }

    bool Has(std::string_view key) const { return values.Has(key); }

    void Delete(std::string_view key) {
        if (values.Remove(key)) MarkChanged();
    }

private:
    std::string Content() const override { return values.ToJson(); }

    JsonValue values = JsonValue::Object();
};

}  // namespace

std::unique_ptr<Service> StartPrefs() {
    return std::make_unique<Prefs>();
}

int PrefsStore::GetInt(std::string_view key, int fallback) {
    return Prefs::Get().ValueOr(key, fallback, &JsonValue::AsInt);
}

float PrefsStore::GetFloat(std::string_view key, float fallback) {
    return Prefs::Get().ValueOr(key, fallback, &JsonValue::AsFloat);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
    // The result type is deduced from the fallback, so the fallback becomes a `std::string` here
    // to make the result own its text.
    return Prefs::Get().ValueOr(key, std::string(fallback), &JsonValue::AsString);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Prefs::Get().Set(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Prefs::Get().Set(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Prefs::Get().Set(key, value);
}

bool PrefsStore::HasKey(std::string_view key) {
    return Prefs::Get().Has(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    Prefs::Get().Delete(key);
}

void PrefsStore::Save() {
    Prefs::Get().Flush();
}
