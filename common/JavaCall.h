#pragma once
// One call from the library into Java, start to end: the calling thread's JNI
// environment (a thread the VM does not know is not attached: the call is simply not
// made), a local frame that takes every local reference of the call with it, the method
// looked up on the target's class, string arguments made from UTF-16, and the result.
//
// What a reader might not assume: a method that is missing, or one that throws, leaves a
// Java exception pending; it is logged as one line and cleared here, so the next JNI call
// on the thread is legal, and the call answers as if it could not be made (false, empty).
//
//   JavaCall call(target, JavaCall::Kind::Instance, "toast", "(Ljava/lang/String;)V");
//   if (call) call.callVoid({JavaCall::object(call.string(text))});

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace zq {

class JavaTarget;

class JavaCall {
public:
    enum class Kind { Instance, Static };

    JavaCall(const JavaTarget& target, Kind kind, const char* method, const char* signature);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    // True when the method was found and nothing has failed yet.
    explicit operator bool() const { return method_ != nullptr && !failed_; }

    // A new Java string of `utf8` (see Utf16.h), released with the call's frame. A string
    // that cannot be made (out of memory) fails the call.
    jstring string(std::string_view utf8);

    void callVoid(std::initializer_list<jvalue> args = {});
    bool callBoolean(std::initializer_list<jvalue> args = {});
    // The returned string's characters; empty for a null string.
    std::string callString(std::initializer_list<jvalue> args = {});

    static jvalue object(jobject value);
    static jvalue boolean(bool value);
    static jvalue longValue(jlong value);
    static jvalue floatValue(float value);

    // The characters of a Java string read as UTF-16; empty for null. The caller keeps
    // the string's reference.
    static std::string readString(JNIEnv* env, jstring value);

private:
    // Logs and clears a pending exception; true when there was one.
    bool clearedException(const char* what);

    JNIEnv* env_ = nullptr;
    bool framePushed_ = false;
    Kind kind_;
    const char* name_;
    const char* signature_;
    jclass class_ = nullptr;
    jobject object_ = nullptr;
    jmethodID method_ = nullptr;
    bool failed_ = false;
};

}  // namespace zq
