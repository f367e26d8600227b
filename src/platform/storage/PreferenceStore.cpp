/*
 * Splits a JSON settings object into two maps, one of ints and strings that the getters serve and
 * one of everything else as JSON text, and merges both again for each write. The file is read
 * once, at construction; after that the getters look only in memory, and each setter rewrites the
 * whole file. A key sits in one map at a time, since a setter drops it from the other.
 */
#include "platform/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/storage/JsonNumbers.h"

namespace platform {

PreferenceStore::PreferenceStore(IDataFolder& folder, std::string fileName)
    : folder_(&folder), fileName_(std::move(fileName)) {
    Load();
}

void PreferenceStore::Load() {
    if (!folder_->FileExists(fileName_)) return;
    auto text = folder_->ReadText(fileName_, IDataFolder::MAX_SETTINGS_BYTES);
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Parsing reports bad JSON as a discarded value instead of throwing. Valid JSON that is no
    // object, such as [1], is set aside too, before a later save can replace it.
    if (!text || j.is_discarded() || !j.is_object()) {
        const std::string aside = folder_->MoveAside(fileName_);
        Log("preferences: " + fileName_ + " unreadable, moved to " + aside);
        return;
    }
    // 4294967299 or 2.5 goes to others_: GetInt gives the default, yet the next save writes the
    // number back.
    for (auto& [key, value] : j.items()) {
        // A whole number an int cannot hold would wrap (4294967299 to 3); it reads as unset.
        if (const std::optional<int> number = AnyInt(value))
            values_[key] = *number;
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else  // a newer game's setting, kept as it is for the next save
            others_[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void PreferenceStore::Save() {
    // Without a folder the store lives in memory alone, and lastWriteOk_ stays true.
    if (!folder_) return;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : others_) j[key] = nlohmann::json::parse(value, nullptr, false);
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<int>(value))
            j[key] = std::get<int>(value);
        else
            j[key] = std::get<std::string>(value);
    }
    lastWriteOk_ = folder_->WriteText(fileName_, j.dump(2) + "\n");
    if (!lastWriteOk_) Log("preferences: could not write " + fileName_);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    // A key holding the other type counts as unset; std::get would throw on it.
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    others_.erase(key);
    Save();
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
        return defaultValue;
    return std::get<std::string>(it->second);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    others_.erase(key);
    Save();
}

}  // namespace platform
