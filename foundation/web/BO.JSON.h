#pragma once
// Reads values out of a JSON text without ever raising: every lookup that fails gives empty text or 0.
// Integers too large for 64 bits keep every digit: as text from RetornaCampo, as the same number in JSON text.
#include <QString>
#include <QStringList>
#include <memory>

class QJsonValue;

namespace BO::JSON {

class TJSONParserBase {
public:
    explicit TJSONParserBase(const QString &xJSON);
    ~TJSONParserBase();
    TJSONParserBase(const TJSONParserBase &) = delete;
    TJSONParserBase &operator=(const TJSONParserBase &) = delete;

    // True when the text parsed.
    bool Valido() const;
    // The whole value as compact JSON; empty when nothing parsed.
    QString RetornaValor() const;
    // The scalar at a path such as "a.b[2].c" as text; empty for a missing path, an object or an array.
    QString RetornaCampo(const QString &pCampo) const;
    // JSON text of the member pCampo of the top object; empty when the top value is not an object or lacks it.
    QString RetornaObjeto(const QString &pCampo) const;
    // JSON text of the array element at a zero-based position; empty when not an array or out of range.
    QString RetornaElemento(int pIndice) const;
    // Number of elements of an array; 0 for anything else.
    int TamanhoLista() const;

private:
    QString Restaura(const QString &json) const;

    std::unique_ptr<QJsonValue> vObject; // none when the text did not parse
    // Integers beyond 64 bits, parsed as strings made of vMarca and their position here.
    QChar vMarca;
    QStringList vGrandes;
};

// Parses any JSON value (also a bare string, number, true, false or null). False and the parser's
// message in `pErro` when the text is not exactly one JSON value.
bool ParseValor(const QString &pTexto, QJsonValue &pValor, QString *pErro = nullptr);
// Compact JSON text of any value.
QString TextoJSON(const QJsonValue &pValor);

} // namespace BO::JSON
