/*
 * Takes balance text from a download, the saved file or the shipped resource and turns its first
 * six members into percentages. Each source goes through Use, which stores the text in jsonToRead,
 * then Parse, which calls ReadPercentages, and then Commit, which limits the values and sets the
 * fields. A refused text changes no percentage. Awake must have run before UseNewSettings or
 * UseCurrentSettings, because it builds the dataPath that both rely on.
 */
#include "game/level/balance_central.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/resources.h"

namespace game {

namespace {
engine::Ref<BalanceCentral>& First() {
    static engine::Ref<BalanceCentral> instance;
    return instance;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { First().reset(); });

// In the order of the Percentages array, which Commit also follows when it fills the fields. The
// names serve messages only and are not compared with the document.
constexpr const char* kNames[BalanceCentral::kPercentages] = {"numberOfClips",  "ammoDrops",   "aiDamage",
                                                              "aiHealthPoints", "healthPacks", "playerSpeed"};

// The whole text must be the number: "12.5" passes, while "12%", " 12", "+5" and an empty text
// fail. from_chars also accepts "inf" and "nan", which the finite check turns away.
std::optional<double> WhollyANumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (fault != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Walks the document as it is written, so a repeated member name counts as a member of its own and cannot
// move the values after it.
struct FirstMembers : nlohmann::json::json_sax_t {
    int depth = 0;
    bool object = false;
    int members = 0;
    std::vector<std::optional<double>> values;
    std::string error;

    // Returning false stops the parser, as for a lone value at the top. Inside, only depth 1
    // counts: {"a":1,"b":{"c":2},"d":"3"} yields 1, nothing and 3, with members at 3. Counting
    // goes on past six, though no more values are stored.
    bool Value(std::optional<double> value) {
        if (depth == 0) return object = false;
        if (depth == 1 && members++ < BalanceCentral::kPercentages) values.push_back(value);
        return true;
    }
    // A nested object is counted as one member without a value before depth rises, so it takes up
    // its place in the order.
    bool Open() {
        if (depth == 0) object = true;
        else Value(std::nullopt);
        ++depth;
        return true;
    }
    bool null() override { return Value(std::nullopt); }
    bool boolean(bool) override { return Value(std::nullopt); }
    bool number_integer(number_integer_t v) override { return Value(static_cast<double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Value(static_cast<double>(v)); }
    bool number_float(number_float_t v, const string_t&) override {
        return Value(std::isfinite(v) ? std::optional<double>(v) : std::nullopt);
    }
    bool string(string_t& v) override { return Value(WhollyANumber(v)); }
    bool binary(binary_t&) override { return Value(std::nullopt); }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override {
        if (depth == 0) return false;  // not an object at the top
        Value(std::nullopt);
        ++depth;
        return true;
    }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        error = e.what();
        return false;
    }
};
}  // namespace

BalanceCentral* BalanceCentral::instance() { return First().get(); }

void BalanceCentral::Reflect(engine::Reflection<BalanceCentral>& r) {
    r.Field("dynamicBalanceURL", &BalanceCentral::dynamicBalanceURL)
        .Method("UseCurrentSettings", &BalanceCentral::UseCurrentSettings);
}

void BalanceCentral::Awake() {
    if (instance()) {
        // The first instance stays. DestroyImmediate takes this component along with its object,
        // so nothing of it may be touched afterwards.
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    First() = engine::Ref<BalanceCentral>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    dataPath = engine::Application::persistentDataPath() + kCacheFile;
}

// A variable that is set but empty still overrides, giving an empty address.
std::string BalanceCentral::DynamicBalanceURL() const {
    const char* overridden = std::getenv(kUrlVariable);
    return overridden ? overridden : dynamicBalanceURL;
}

std::optional<BalanceCentral::Percentages> BalanceCentral::ReadPercentages(const std::string& text,
                                                                          std::string* error) {
    FirstMembers reader;
    const bool parsed = nlohmann::json::sax_parse(text, &reader);
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Tested before parsed, since a lone value or an array at the top stops the parser with no
    // error text to report.
    if (!reader.object) return fail("not a JSON object");
    if (!parsed) return fail("not JSON: " + reader.error);
    if (reader.members < kPercentages)
        return fail("it has " + std::to_string(reader.members) + " members, the first six are the percentages");
    Percentages out{};
    for (int i = 0; i < kPercentages; ++i) {
        if (!reader.values[i]) return fail("member " + std::to_string(i + 1) + " (" + kNames[i] + ") is not a number");
        // A double such as 1e300 does not fit a float, so it is limited to the float range before
        // the cast; Commit narrows it further.
        out[i] = static_cast<float>(std::clamp(*reader.values[i], -double(FLT_MAX), double(FLT_MAX)));
    }
    return out;
}

float BalanceCentral::AddPercent(float value, float percent) {
    return static_cast<float>(value + static_cast<double>(percent) * value / 100.0);
}

// 25 with 10 percent changes by 2.5, cut to 2, which gives 27; with -10 percent it gives 23.
float BalanceCentral::AddPercentTruncated(float value, float percent) {
    return static_cast<float>(value + std::trunc(static_cast<double>(percent) * value / 100.0));
}

void BalanceCentral::UseNewSettings(const std::string& jsonText) {
    std::string why;
    // Checked before writing, so a refused document cannot replace a good saved copy. An accepted
    // text is saved as received, before any limiting, and is still used when the writing fails.
    if (!ReadPercentages(jsonText, &why)) {
        engine::Debug::LogWarning("BalanceCentral: the downloaded balance document is refused (" + why +
                                      "); the saved copy stays as it was",
                                  this);
        UseCurrentSettings();
        return;
    }
    std::string error;
    if (!engine::Files::WriteAll(dataPath, jsonText, &error))
        engine::Debug::LogWarning("BalanceCentral: the balance document could not be saved to " + dataPath + ": " +
                                      error,
                                  this);
    Use(jsonText, "the downloaded balance document");
}

// A saved copy that is refused is logged and the resource is tried next. If neither can be read,
// the percentages keep their earlier values.
void BalanceCentral::UseCurrentSettings() {
    if (engine::Files::Exists(dataPath)) {
        if (auto saved = engine::Files::ReadAll(dataPath); saved && Use(*saved, dataPath)) return;
    }
    auto shipped = engine::Resources::LoadText(balanceSettingsFileName);
    if (shipped) Use(shipped->text, std::string("the resource ") + balanceSettingsFileName);
}

bool BalanceCentral::Use(const std::string& text, const std::string& source) {
    jsonToRead = text;
    return Parse(source);
}

bool BalanceCentral::ParseJson() { return Parse("the balance document"); }

bool BalanceCentral::Parse(const std::string& source) {
    std::string why;
    auto values = ReadPercentages(jsonToRead, &why);
    if (!values) {
        engine::Debug::LogWarning("BalanceCentral: " + source + " is not used: " + why, this);
        return false;
    }
    Commit(*values);
    return true;
}

// Works on its own copy of the array: 700 becomes 500, and -100 becomes -90, which leaves a tenth
// of the base value. All limited values share one warning, whose text spells out the bounds and
// must change with the constants.
void BalanceCentral::Commit(Percentages values) {
    std::string clamped;
    for (int i = 0; i < kPercentages; ++i) {
        const float kept = std::clamp(values[i], kLowestPercent, kHighestPercent);
        if (kept != values[i])
            clamped += std::string(clamped.empty() ? "" : ", ") + kNames[i] + " " + engine::NumberText(values[i]) +
                       " -> " + engine::NumberText(kept);
        values[i] = kept;
    }
    if (!clamped.empty())
        engine::Debug::LogWarning("BalanceCentral: percentages are kept within -90 and 500: " + clamped, this);
    numberOfClips = values[0];
    ammoDrops = values[1];
    aiDamage = values[2];
    aiHealthPoints = values[3];
    healthPacks = values[4];
    playerSpeed = values[5];
}

ENGINE_REGISTER_COMPONENT(BalanceCentral);

}  // namespace game
