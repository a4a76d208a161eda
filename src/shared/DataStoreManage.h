#pragma once
// A typed wrapper over the preference store: adds a boolean kind, a log line for missing keys
// and "auto" getters that create a missing key with its default. One copy per run; it
// survives scene loads.

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shared/DataType.h"

using DataValue = std::variant<int, std::string, float, bool>;

class DataStoreManage : public eng::Behaviour {
public:
    static eng::Ref<DataStoreManage> Instance;

    void awake() override;

    void SetStringData(const std::string& keyName, const std::string& value);
    void SetIntData(const std::string& keyName, int value);
    void SetFloatData(const std::string& keyName, float value);
    void SetBoolData(const std::string& keyName, bool state);

    // Absent keys: a log line and the default; nothing is written.
    std::optional<std::string> GetStringData(const std::string& keyName);
    int GetIntData(const std::string& keyName);
    float GetFloatData(const std::string& keyName);
    bool GetBoolData(const std::string& keyName);

    // Absent keys are created with the default first.
    std::string GetStringData_Auto(const std::string& keyName);
    int GetIntData_Auto(const std::string& keyName);
    float GetFloatData_Auto(const std::string& keyName);
    bool GetBoolData_Auto(const std::string& keyName);

    // `value` must hold the kind that `type` names; otherwise nothing is stored.
    void DataSet_Type(const std::string& keyName, const DataValue& value, DataType type);
    void DataGet_Type(const std::string& keyName, DataType type);
    void DataGet_Auto_Type(const std::string& keyName, DataType type);

    void DataDeleteAll();
};
