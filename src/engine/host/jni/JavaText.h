#pragma once
// Text across the Java boundary. The game's strings are UTF-8; Java's are UTF-16. The JNI
// "UTF" calls use Java's modified UTF-8, which spells characters outside the Basic
// Multilingual Plane (emoji) and NUL differently, so text goes through UTF-16 instead.

#include <jni.h>

#include <string>

namespace eng::jni {

// A new local reference; null with a Java exception pending when the VM is out of memory.
// Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv* env, const std::string& utf8);

// A null reference reads as "". Unpaired surrogates become U+FFFD.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace eng::jni
