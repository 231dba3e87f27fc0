#pragma once
// Reader of values in a JSON text; never raises (see BO.JSON).
//   auto json = Util::JSON::TJSONParser::From(texto);
//   json->RetornaCampo("pagamento.itens[0].valor");
#include <QString>
#include <memory>

namespace BO::JSON {
class TJSONParserBase;
}

namespace Util::JSON {

class TJSONParser {
public:
    explicit TJSONParser(const QString &xJSON);
    ~TJSONParser();
    TJSONParser(const TJSONParser &) = delete;
    TJSONParser &operator=(const TJSONParser &) = delete;

    static std::unique_ptr<TJSONParser> From(const QString &xJSON);

    QString RetornaValor() const;
    QString RetornaCampo(const QString &pCampo) const;
    QString RetornaObjeto(const QString &pCampo) const;
    // A reader over the element at that zero-based position; over an empty text when there is none.
    std::unique_ptr<TJSONParser> RetornaElemento(int pIndice) const;
    int TamanhoLista() const;

private:
    std::unique_ptr<BO::JSON::TJSONParserBase> vBase;
};

} // namespace Util::JSON
