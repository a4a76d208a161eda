#pragma once
// A store that, after each change the store under it has taken, asks for its files to be made
// lasting: for a file system that keeps files only in memory until they are copied elsewhere
// (a web page's, copied to the browser's storage).

#include <functional>
#include <memory>

#include "engine/prefs/Prefs.h"

namespace eng {

class PersistingPrefs final : public Prefs {
public:
    PersistingPrefs(std::unique_ptr<Prefs> store, std::function<void()> persist)
        : store_(std::move(store)), persist_(std::move(persist)) {}

    std::optional<PrefValue> read(const std::string& key) const override { return store_->read(key); }
    void write(const std::string& key, const PrefValue& value) override {
        store_->write(key, value);
        persist_();
    }
    void erase(const std::string& key) override {
        store_->erase(key);
        persist_();
    }
    void eraseAll() override {
        store_->eraseAll();
        persist_();
    }
    std::vector<std::string> keys() const override { return store_->keys(); }
    SaveStatus saveStatus() const override { return store_->saveStatus(); }
    SaveFault saveFault() const override { return store_->saveFault(); }

private:
    std::unique_ptr<Prefs> store_;
    std::function<void()> persist_;
};

}  // namespace eng
