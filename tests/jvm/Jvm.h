// A test with a real JVM in its process. The JVM checks every JNI call, and a complaint of its fails the test.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

class JvmTest : public testing::Test {
protected:
    JvmTest();
    ~JvmTest() override;

    /// Performs a step of the Java class `Script`, and answers its result, or what it threw, as
    /// Java prints it. Texts are ASCII both ways, so that they owe nothing to the conversion under test.
    std::string script(const char* step, const std::vector<std::string>& arguments = {});

    JNIEnv* const env;
};
