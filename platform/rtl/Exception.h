#pragma once
// Base error of the system: a std::exception carrying a QString message.
#include <QString>
#include <QByteArray>
#include <exception>

namespace Rtl {

class Exception : public std::exception {
public:
    explicit Exception(const QString &message) : FMessage(message), FUtf8(message.toUtf8()) {}
    ~Exception() override = default;
    const QString &Message() const { return FMessage; }
    void setMessage(const QString &message)
    {
        FMessage = message;
        FUtf8 = message.toUtf8();
    }
    // Class name as the original runtime reports it (used by log lines "Exceção %s: %s").
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Conversion errors of StrToInt, StrToFloat, StrToDate and friends.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EConvertError"); }
};

// Errors of files and folders.
class EInOutError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EInOutError"); }
};

// A value read with another type than the one stored, an index out of range and similar misuse.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EInvalidOperation"); }
};

// Message of any std::exception, with our own text for Rtl::Exception.
QString ExceptionMessage(const std::exception &e);
// Class name of any std::exception as the log lines show it.
QString ExceptionClassName(const std::exception &e);

} // namespace Rtl
