/*
 * Reads and writes preferences by key as text, integer, float or boolean, all in the engine's one
 * preference store. Booleans have no kind of their own there and are kept as the integers 1 and 0.
 * The plain getters only report a missing key, while the auto getters first store a default, so
 * that the key exists from then on. The typed methods at the end pick one of these by an enum
 * value.
 */
#include "shared/DataStoreManage.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "shared/SingleInstance.h"

eng::Ref<DataStoreManage> DataStoreManage::Instance;

namespace {
constexpr const char* kMissing = "没有此数据";
constexpr const char* kCreated = "没有此数据,已创建";

// Only exactly 1 is true; a stored 2 or -1 reads as false.
bool storedTrue(int stored) { return stored == 1; }

// A key is present whatever kind it holds; read as another kind it gives the default. So an
// auto getter never overwrites a value that was stored under another kind.
bool present(const std::string& key) { return eng::prefs().hasKey(key); }
}  // namespace

void DataStoreManage::awake() {
    if (claimSingleInstance(Instance, *this)) eng::dontDestroyOnLoad(gameObject());
}

void DataStoreManage::SetStringData(const std::string& keyName, const std::string& value) {
    eng::prefs().setString(keyName, value);
}

void DataStoreManage::SetIntData(const std::string& keyName, int value) { eng::prefs().setInt(keyName, value); }

void DataStoreManage::SetFloatData(const std::string& keyName, float value) {
    eng::prefs().setFloat(keyName, value);
}

// Unlike the other three setters, this one logs whether the store reports a save fault.
void DataStoreManage::SetBoolData(const std::string& keyName, bool state) {
    eng::prefs().setInt(keyName, state ? 1 : 0);
    const std::string said = std::string("-----state: ") + (state ? "True" : "False");
    // The store says each cause of a failed save once; the notice tells the player.
    if (const eng::SaveStatus saved = eng::prefs().saveStatus(); saved.fault != eng::SaveFault::None)
        eng::log().warning("设置失败" + said + " (" + saved.reason + ")");
    else
        eng::log().info("设置成功" + said);
}

// No value means a missing key, which the caller can thus tell from a stored empty text.
std::optional<std::string> DataStoreManage::GetStringData(const std::string& keyName) {
    if (!present(keyName)) {
        eng::log().info(kMissing);
        return std::nullopt;
    }
    return eng::prefs().getString(keyName);
}

int DataStoreManage::GetIntData(const std::string& keyName) {
    // Only logs, then falls through to the default, so the result alone does not tell a missing
    // key from a stored 0. The float getter works the same way.
    if (!present(keyName)) eng::log().info(kMissing);
    return eng::prefs().getInt(keyName, 0);
}

float DataStoreManage::GetFloatData(const std::string& keyName) {
    if (!present(keyName)) eng::log().info(kMissing);
    return eng::prefs().getFloat(keyName, 0.0f);
}

bool DataStoreManage::GetBoolData(const std::string& keyName) {
    if (!present(keyName)) {
        // Names the key, which the other getters' notices leave out.
        eng::log().info("没有值：" + keyName);
        return false;
    }
    // The default covers a key held under another kind: a stored text reads as 0 here, and so as
    // false.
    return storedTrue(eng::prefs().getInt(keyName, 0));
}

std::string DataStoreManage::GetStringData_Auto(const std::string& keyName) {
    if (!present(keyName)) {
        // Written before the read below, so a second call finds the key and logs nothing.
        eng::prefs().setString(keyName, "");
        eng::log().info(kCreated);
    }
    return eng::prefs().getString(keyName);
}

int DataStoreManage::GetIntData_Auto(const std::string& keyName) {
    if (!present(keyName)) {
        eng::prefs().setInt(keyName, 0);
        eng::log().info(kCreated);
    }
    return eng::prefs().getInt(keyName);
}

float DataStoreManage::GetFloatData_Auto(const std::string& keyName) {
    if (!present(keyName)) {
        eng::prefs().setFloat(keyName, 0.0f);
        eng::log().info(kCreated);
    }
    return eng::prefs().getFloat(keyName);
}

bool DataStoreManage::GetBoolData_Auto(const std::string& keyName) {
    if (!present(keyName)) {
        // Stored as an integer, the form SetBoolData uses, but directly, so that method's save
        // notice is not logged.
        eng::prefs().setInt(keyName, 0);
        eng::log().info("没有此数据,已创建-----state 默认为 false");
        return false;
    }
    return storedTrue(eng::prefs().getInt(keyName, 0));
}

// The value must hold exactly the type named: std::get_if converts nothing, so an int 3 passed
// with DataType::Float stores nothing and logs nothing.
void DataStoreManage::DataSet_Type(const std::string& keyName, const DataValue& value, DataType type) {
    switch (type) {
        case DataType::Int:
            if (const int* v = std::get_if<int>(&value)) SetIntData(keyName, *v);
            break;
        case DataType::String:
            if (const std::string* v = std::get_if<std::string>(&value)) SetStringData(keyName, *v);
            break;
        case DataType::Float:
            if (const float* v = std::get_if<float>(&value)) SetFloatData(keyName, *v);
            break;
        case DataType::Bool:
            if (const bool* v = std::get_if<bool>(&value)) SetBoolData(keyName, *v);
            break;
    }
}

// The values read are dropped; what a caller can notice is the log line for a missing key.
void DataStoreManage::DataGet_Type(const std::string& keyName, DataType type) {
    switch (type) {
        case DataType::Int: GetIntData(keyName); break;
        case DataType::String: GetStringData(keyName); break;
        case DataType::Float: GetFloatData(keyName); break;
        case DataType::Bool: GetBoolData(keyName); break;
    }
}

// The results are dropped here too, but the call has a lasting effect: a missing key is created
// with the default of the chosen kind.
void DataStoreManage::DataGet_Auto_Type(const std::string& keyName, DataType type) {
    switch (type) {
        case DataType::Int: GetIntData_Auto(keyName); break;
        case DataType::String: GetStringData_Auto(keyName); break;
        case DataType::Float: GetFloatData_Auto(keyName); break;
        case DataType::Bool: GetBoolData_Auto(keyName); break;
    }
}

// Clears the whole shared store, including keys written elsewhere, such as the language that
// ButtonMgr saves. Plain getters then report their keys as missing, and auto getters create them
// anew.
void DataStoreManage::DataDeleteAll() { eng::prefs().deleteAll(); }
