#include "parameters/ClassTratamentoOffline.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/funcoes/funcoes.Fiscal.h"
#include "platform/db/Db.h"
#include <atomic>

using QueryBdeDbExpress::TQueryBdeDbExpress;

namespace ClassTratamentoOffline {

namespace {

std::atomic<bool> gUsuarioApenasConsulta{false};

const QString kServidor = QStringLiteral("SERVIDOR");
const QString kSim = QStringLiteral("S");

} // namespace

QString TTratamentoOffline::ParaWeb(const char *pCampo) const
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 %1 FROM PARAWEB").arg(QLatin1String(pCampo)));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(pCampo).AsString();
}

bool TTratamentoOffline::FBuscaParaWebBoolean(Db::TConnection *vpConnection, const QString &vfNomeParametro)
{
    try {
        const QString campo = Db::CheckedIdentifier(vfNomeParametro, QStringLiteral("coluna"));
        TQueryBdeDbExpress q(vpConnection);
        q.SQL().setText(QStringLiteral("SELECT FIRST 1 %1 FROM PARAWEB").arg(campo));
        q.Open();
        return !q.IsEmpty() && q.FieldByName(campo).AsString() == kSim;
    } catch (const std::exception &) {
        return false;
    }
}

bool TTratamentoOffline::FClienteUsaOffline() const
{
    try {
        if (funcoes::CampoExiste(vConexao, QStringLiteral("PARAWEB"), QStringLiteral("UTILIZAINTEGWEBSERVICE")) &&
            FBuscaParaWebBoolean(vConexao, QStringLiteral("UTILIZAINTEGWEBSERVICE")))
            return false;
        // Whether the role column can be read is the answer; its value is not.
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("SELECT CLIENTESERVIDOR FROM PARAWEB"));
        q.Open();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TTratamentoOffline::FClienteUsaOfflineLogin() const
{
    try {
        return !ParaWeb("CLIENTESERVIDOR").isEmpty();
    } catch (const std::exception &) {
        return false;
    }
}

bool TTratamentoOffline::FFilialServidor() const
{
    return ParaWeb("CLIENTESERVIDOR") == kServidor;
}

bool TTratamentoOffline::FFilialClienteIntegracaoOffLine(const QString &VFCodEmpresa) const
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(
        QStringLiteral("SELECT IGFMAQUINA.MAQUINA FROM IGFMAQUINA WHERE IGFMAQUINA.MAQUINA = :PCODEMPRESA"));
    q.ParamByName("PCODEMPRESA").setAsString(VFCodEmpresa);
    q.Open();
    return !q.IsEmpty();
}

QString TTratamentoOffline::FRetornaFiliaisPermitidas() const
{
    if (!FFilialServidor())
        return Db::QuoteLiteral(ParaWeb("CODEMPRESALOCAL"));
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT FILIAIS.CODEMPRESA FROM FILIAIS\n"
                                   " WHERE FILIAIS.CODEMPRESA NOT IN (SELECT IGFMAQUINA.MAQUINA FROM IGFMAQUINA)\n"
                                   " ORDER BY FILIAIS.CODEMPRESA"));
    QStringList codigos;
    for (q.Open(); !q.Eof(); q.Next())
        codigos << Db::QuoteLiteral(q.FieldByName("CODEMPRESA").AsString());
    return codigos.join(QLatin1Char(','));
}

bool TTratamentoOffline::FLiquidacaoPagarConfigurada() const
{
    return ParaWeb("INTEGPAGAR") == kSim;
}

bool TTratamentoOffline::FLiquidacaoReceberConfigurada() const
{
    return ParaWeb("INTEGRECEBER") == kSim;
}

bool TTratamentoOffline::FExisteIntegracaoReceberConfigurada() const
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$TRIGGERS\n"
                                   " WHERE UPPER(TRIM(RDB$TRIGGER_NAME)) IN ('DOCUREC_INC', 'DOCUREC_ALT', "
                                   "'DOCUREC_EXC', 'MOVIREC_INC', 'MOVIREC_ALT', 'MOVIREC_EXC')"));
    q.Open();
    return q.FieldByName("TOTAL").AsInteger() > 0;
}

bool TTratamentoOffline::CadatraTodasFiliaisCentralizador() const
{
    if (!funcoes::CampoExiste(vConexao, QStringLiteral("PARAWEB"), QStringLiteral("CADASTROFILIAISCENTRALIZADOR")))
        return false;
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 CADASTROFILIAISCENTRALIZADOR FROM PARAWEB"));
    q.Open();
    return !q.IsEmpty() && q.FieldByName("CADASTROFILIAISCENTRALIZADOR").AsInteger() == 1;
}

bool TTratamentoOffline::FGetUsuarioApenasConsulta()
{
    return gUsuarioApenasConsulta;
}

void TTratamentoOffline::PSetUsuarioApenasConsulta(bool VPValor)
{
    gUsuarioApenasConsulta = VPValor;
}

} // namespace ClassTratamentoOffline
