#pragma once
// The kinds of value that DataStoreManage reads and writes. Bool is stored as an int 1/0.

enum class DataType { Int = 0, String = 1, Float = 2, Bool = 3 };
