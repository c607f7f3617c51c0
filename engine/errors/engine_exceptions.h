// The engine's own failures. They reach the user through the reporter, as the framework's do.
#pragma once

#include "core/errors/exception.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

namespace Project {

/// The base of the engine's failures: a message, which the plug-in shows in an alert of its own.
class TException : public Orvix::CException {
public:
    explicit TException(Orvix::CStr message = {}) : fMessage(std::move(message)) {}

    /// Never empty.
    Orvix::CStr GetMessage() const override;

protected:
    static constexpr std::size_t kMaxMessageBytes = 1999;

    /// As printf does with UTF-8, cut to `maxBytes`.
    template <class... Arguments>
    static Orvix::CStr Format(std::size_t maxBytes, const char* format, Arguments... arguments) {
        static_assert(std::conjunction_v<std::is_scalar<Arguments>...>);
        std::string text(maxBytes + 1, '\0');
        std::snprintf(text.data(), text.size(), format, arguments...);
        return Orvix::CStr::CStrFromUTF8(text.c_str());
    }

private:
    Orvix::CStr fMessage;
};

/// A failure of the C library's files.
class TStdioException : public TException {
public:
    enum class Operation { Unknown, Reading, Writing, Opening, Closing };

    TStdioException(Operation operation, const char* fileName, int errorNumber = errno);
};

/// A line of a text file that cannot be read.
class TParseException : public TException {
public:
    TParseException(const char* text, const char* fileName, int line);
};

/// An image that has been distorted beyond use.
class TImageMappingException : public TException {
public:
    TImageMappingException();
};

/// A failure of an image, told by a format and one argument.
class TImageException : public TException {
public:
    /// `format` is printf's, and never a text from outside.
    template <class Argument>
    TImageException(const char* format, Argument argument) : TException(Format(kMaxMessageBytes, format, argument)) {}
};

/// A computation that gives no usable result.
class TNumericalException : public TException {
public:
    explicit TNumericalException(Orvix::CStr text) : TException(std::move(text)) {}
};

}  // namespace Project
