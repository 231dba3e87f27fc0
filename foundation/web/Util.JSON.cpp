#include "foundation/web/Util.JSON.h"
#include "foundation/web/BO.JSON.h"

namespace Util::JSON {

TJSONParser::TJSONParser(const QString &xJSON) : vBase(std::make_unique<BO::JSON::TJSONParserBase>(xJSON))
{
}

TJSONParser::~TJSONParser() = default;

std::unique_ptr<TJSONParser> TJSONParser::From(const QString &xJSON)
{
    return std::make_unique<TJSONParser>(xJSON);
}

QString TJSONParser::RetornaValor() const
{
    return vBase->RetornaValor();
}

QString TJSONParser::RetornaCampo(const QString &pCampo) const
{
    return vBase->RetornaCampo(pCampo);
}

QString TJSONParser::RetornaObjeto(const QString &pCampo) const
{
    return vBase->RetornaObjeto(pCampo);
}

std::unique_ptr<TJSONParser> TJSONParser::RetornaElemento(int pIndice) const
{
    return From(vBase->RetornaElemento(pIndice));
}

int TJSONParser::TamanhoLista() const
{
    return vBase->TamanhoLista();
}

} // namespace Util::JSON
