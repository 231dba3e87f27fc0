#include "parameters/ParametrosBO.h"
#include "foundation/connection/Util.Conexao.h"
#include "parameters/UParaDiv.h"
#include "parameters/UParaDivDao.h"
#include "parameters/UParacad.h"
#include "parameters/UParacadDao.h"
#include "parameters/UParamdav.h"
#include "parameters/UParamdavDao.h"
#include "platform/rtl/Exception.h"

namespace ParametrosBO {

namespace {

std::unique_ptr<TParametrosBO> &Instancia()
{
    static std::unique_ptr<TParametrosBO> instancia;
    return instancia;
}

} // namespace

TParametrosBO::TParametrosBO(Db::TConnection *pConexao) : vConexao(pConexao)
{
}

TParametrosBO::~TParametrosBO() = default;

Db::TConnection *TParametrosBO::ConexaoOuPadrao(Db::TConnection *pConexao)
{
    return pConexao ? pConexao : Util::Conexao::TConexao::get().getConn();
}

TParametrosBO &TParametrosBO::getInstancia(Db::TConnection *pConexao)
{
    auto &instancia = Instancia();
    if (!instancia)
        instancia.reset(new TParametrosBO(nullptr));
    instancia->vConexao = ConexaoOuPadrao(pConexao);
    return *instancia;
}

std::unique_ptr<TParametrosBO> TParametrosBO::NovaInstancia(Db::TConnection *pConexao)
{
    return std::unique_ptr<TParametrosBO>(new TParametrosBO(ConexaoOuPadrao(pConexao)));
}

void TParametrosBO::DestroyInstancia()
{
    Instancia().reset();
}

template <typename F> auto TParametrosBO::Le(const char *pPrefixo, F &&pLeitura) -> decltype(pLeitura())
{
    try {
        return pLeitura();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QString::fromUtf8(pPrefixo) + QLatin1Char('\r') + Rtl::ExceptionMessage(e));
    }
}

std::shared_ptr<UParacad::TParacad> TParametrosBO::RetornaParaCad()
{
    if (!vParaCad)
        vParaCad = Le("Falha ao buscar paracad.", [this] { return UParacadDao::TParacadDao(vConexao).FRetorna(); });
    return vParaCad;
}

std::shared_ptr<const UParacad::TParacad> TParametrosBO::RetornaParaCadOuPadrao()
{
    if (auto cad = RetornaParaCad())
        return cad;
    return std::make_shared<const UParacad::TParacad>();
}

std::shared_ptr<UParamdav::TParamdav> TParametrosBO::getParamdav(const QString &pCodempresa)
{
    if (vParamDav && vParamDav->Codempresa() == pCodempresa)
        return vParamDav;
    vParamDav =
        Le("Falha ao buscar paramdav.", [&] { return UParamdavDao::TParamdavDao(vConexao).FRetorna(pCodempresa); });
    return vParamDav;
}

std::shared_ptr<UParaDiv::TParaDiv> TParametrosBO::getParaDiv(const QString &pParametro)
{
    vParaDiv.reset();
    vParaDiv = Le("Falha ao buscar ParaDiv.", [&] { return UParaDivDao::TParaDivDao(vConexao).Retorna(pParametro); });
    return vParaDiv;
}

} // namespace ParametrosBO
