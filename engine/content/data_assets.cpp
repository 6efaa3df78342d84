/*
 * Fills a data record from its JSON and turns a ContentError met on the way into a logged refusal.
 * Load marks the name as being read, hands the parsed document to ReadRecord, and unmarks the name
 * when that ends, by return or by throw. Reading a field can load another record and so enter Load
 * again; the set of names kept by the current Runtime lets the inner call notice a cycle.
 */
#include "engine/content/data_assets.h"

#include <set>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/no_reference_codec.h"

namespace engine {

namespace {
// Records being read now: a record that names itself through its fields would never finish.
struct ReadingRecords : RuntimeModule {
    std::set<std::string> names;
};

// Writes straight into record, so a throw halfway leaves the earlier fields changed; the loader
// made by Register drops the record when Load returns false.
void ReadRecord(const std::string& file, const Json& doc, const TypeInfo& info, void* record) {
    if (!doc.is_object()) throw ContentError(file, "", "expected a data asset like {\"type\": \"Kind\", \"fields\": {...}}");
    for (auto& [key, value] : doc.items())
        if (key != "type" && key != "fields") throw ContentError(file, ContentError::Child("", key), "unknown data asset key");
    auto type = doc.find("type");
    if (type == doc.end()) throw ContentError(file, "", "missing 'type'");
    if (*type != info.name) throw ContentError(file, "/type", "expected a " + info.name + " record, found " + type->dump());
    static const Json kDefaults = Json::object();
    const Json& fields = doc.contains("fields") ? doc["fields"] : kDefaults;
    if (!fields.is_object()) throw ContentError(file, "/fields", "expected an object of field values");
    for (auto& [key, value] : fields.items()) {
        std::string at = ContentError::Child("/fields", key);
        void* adjusted = nullptr;
        const FieldInfo* field = info.FindField(key, record, adjusted);
        if (!field) throw ContentError(file, at, "unknown field '" + key + "' of " + info.name);
        try {
            field->read(adjusted, value, NoReferenceCodec());
        } catch (const FieldError& e) {
            throw ContentError(file, at, e.what());
        } catch (const Json::exception& e) {
            throw ContentError(file, at, e.what());
        }
    }
    // Runs once all written fields are in. If the field at fault was left at its default, the file
    // has no place to point at, so the error path stays empty.
    if (std::string problem = Validate(info, record); !problem.empty()) {
        std::string field = ProblemField(problem);
        throw ContentError(file, fields.contains(field) ? ContentError::Child("/fields", field) : "", problem);
    }
}
}  // namespace

bool DataAssets::Load(const std::string& name, const TypeInfo& info, void* record) {
    auto& reading = Runtime::Current().Module<ReadingRecords>().names;
    try {
        std::string file = ContentFiles::DataFile(name);
        // If A names B and B names A, the second Load of A fails here. It throws before done
        // exists, so the outer read of A keeps its entry.
        if (!reading.insert(name).second) throw ContentError(file, "", "the record names itself through its fields");
        struct Done {
            std::set<std::string>& reading;
            const std::string& name;
            ~Done() { reading.erase(name); }
        } done{reading, name};
        ReadRecord(file, ContentFiles::Read(file), info, record);
        return true;
    } catch (const ContentError& e) {
        Content::CountError();
        Debug::LogError("Data asset '" + name + "' refused: " + e.what());
        return false;
    }
}

}  // namespace engine
