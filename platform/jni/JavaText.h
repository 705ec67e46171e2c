// Texts between UTF-8 and Java. JNI's own "UTF" functions speak a modified form, which spells an emoji differently
// and may abort on bytes that it does not expect, so texts cross as UTF-16.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv* env, std::string_view utf8);

/// Null gives the empty text, and half a surrogate pair U+FFFD.
std::string fromJava(JNIEnv* env, jstring text);
