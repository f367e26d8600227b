#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/storage/DataFolder.h"

namespace platform {

// Persistent ints and strings by key.
class IPreferenceStore {
  public:
    virtual ~IPreferenceStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // False when the last write to disk failed (the values stay in memory).
    virtual bool LastWriteOk() const { return true; }
};

// Keeps the values in memory and, when given a data folder, writes them through to one JSON
// file at every set (atomically). An unreadable file is moved aside and reads as defaults.
class PreferenceStore : public IPreferenceStore {
  public:
    PreferenceStore() = default;
    PreferenceStore(IDataFolder& folder, std::string fileName);
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool LastWriteOk() const override { return lastWriteOk_; }

  private:
    void Load();
    void Save();
    IDataFolder* folder_ = nullptr;
    std::string fileName_;
    std::map<std::string, std::variant<int, std::string>> values_;
    // Values of other types (a newer game's), as compact JSON: kept, never read.
    std::map<std::string, std::string> others_;
    bool lastWriteOk_ = true;
};

}  // namespace platform
