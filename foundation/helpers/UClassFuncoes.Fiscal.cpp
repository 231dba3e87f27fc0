// Fiscal document helpers of TFuncoes: invoice series, CEST and SUFRAMA rules, state names, NF-e issuing
// readiness and contingency, XML folders, CST/CFOP links, the default printer and menu access levels.
// The CST/CFOP link reaches up into the tax area's data access (its table is the tax area's).
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/session/USessao.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/registers/UNivelAcesso.h"
#include "foundation/registers/UCadusua.h"
#include "platform/db/Db.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "tax/UCst_cfop.h"
#include "tax/UCst_cfopDao.h"
#include <QDir>
#include <QPrinterInfo>
#include <QWidget>

namespace UClassFuncoes {

using uMessageUtil::TMessageUtil;

namespace {

const QString kCR = QStringLiteral("\r");

// Only the letters a to z change; accented letters keep their case.
QString MaiusculasAZ(const QString &pTexto)
{
    QString r = pTexto;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

bool Inteiro(const QString &pTexto, int &pValor)
{
    bool ok = false;
    pValor = pTexto.toInt(&ok);
    return ok;
}

QString CaminhoCST()
{
    return QStringLiteral("'Cadastros > Produtos > Dados Tributários > CST'");
}

} // namespace

QString TFuncoes::RetornaSerieConvertida(const QString &pSerie, bool pRetornarCodigo, bool pNormalizada)
{
    if (Rtl::Trim(pSerie).size() > 3)
        return pSerie;
    QString s = Rtl::Trim(pSerie);
    int valor = 0;
    const bool inteiro = Inteiro(s, valor);
    if (inteiro)
        s = QString::number(valor);
    if (s.size() == 1)
        return s.at(0).isDigit() ? QStringLiteral("0") + s : s;
    if ((s.size() == 2 || (inteiro ? valor : 0) <= 79) && inteiro)
        return s;

    if (pRetornarCodigo) {
        for (int i = 1; i <= 7; ++i)
            s.replace(QString::number(90 + i), QString(QChar(u'A' + i - 1)));
        return s;
    }
    if (inteiro)
        return StrZero(QString::number(valor), 3);
    try {
        for (int i = 1; i <= 7; ++i)
            s.replace(QString(QChar(u'A' + i - 1)), QString::number(90 + i), Qt::CaseInsensitive);
        int numero = 0;
        if (!Inteiro(Rtl::Trim(s), numero))
            numero = 0;
        if (pNormalizada && numero > 909)
            return StrZero(QString::number(numero - 900), 2);
        return StrZero(QString::number(numero), 3);
    } catch (const std::exception &) {
        return QStringLiteral("00");
    }
}

bool TFuncoes::VerificaSerieContingencia(const QString &pSerie)
{
    const QString s = Rtl::Trim(pSerie);
    int valor = 0;
    if (Inteiro(s, valor))
        return valor > 909;
    for (QChar c : s)
        if (c >= u'A' && c <= u'G')
            return true;
    return false;
}

bool TFuncoes::VerificaUtilizacaoCEST(const QString &pCSOSN, const QString &pCST, bool pSimplesNacional)
{
    if (pSimplesNacional) {
        QString csosn = Rtl::Trim(pCSOSN);
        if (csosn.size() == 4)
            csosn = csosn.mid(1); // the origin
        return QStringList{"201", "202", "203", "500", "900"}.contains(csosn);
    }
    QString cst = Rtl::Trim(pCST);
    if (cst.size() == 3)
        cst = cst.mid(1);
    return QStringList{"10", "30", "60", "70", "90"}.contains(cst);
}

bool TFuncoes::ValidaNumeroNaoPermitido(const QString &pCodGerado, const QString &pCodComparado, int pQtdeCaracter)
{
    static const QString kNaoPermitidos = QStringLiteral(
        "00000000, 11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, 99999999, "
        "12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456, 01234567");
    const QString codigo = StrZero(pCodGerado, pQtdeCaracter);
    return !kNaoPermitidos.contains(codigo) && codigo != pCodComparado;
}

bool TFuncoes::validaEstadoCidadeSUFRAMA(const QString &pEstado, const QString &pMunicipio, bool pSoEstado)
{
    QString uf = MaiusculasAZ(pEstado);
    static const struct {
        const char16_t *Nome, *Sigla;
    } kNomes[] = {{u"ACRE", u"AC"},  {u"AMAZONAS", u"AM"}, {u"RORAIMA", u"RR"}, {u"AMAPA", u"AP"},
                  {u"AMAPÁ", u"AP"}, {u"RONDONIA", u"RO"}, {u"RONDÔNIA", u"RO"}};
    for (const auto &n : kNomes)
        if (uf == QString::fromUtf16(n.Nome))
            uf = QString::fromUtf16(n.Sigla);
    if (!QStringList{"AC", "AM", "RO", "AP", "RR"}.contains(uf))
        return false;
    if (pSoEstado || uf != QLatin1String("AP"))
        return true;
    if (pMunicipio == QLatin1String("1600303") || pMunicipio == QLatin1String("1600600"))
        return true;
    const QString municipio = MaiusculasAZ(pMunicipio);
    return municipio == QLatin1String("MACAPA") || municipio == QStringLiteral("MACAPÁ") ||
        municipio == QLatin1String("SANTANA");
}

QString TFuncoes::RetornaNomeEstado(const QString &pUF, bool pUpperCase)
{
    static const struct {
        const char *Sigla;
        const char16_t *Nome;
    } kEstados[] = {
        {"AC", u"Acre"},
        {"AL", u"Alagoas"},
        {"AP", u"Amapá"},
        {"AM", u"Amazonas"},
        {"BA", u"Bahia"},
        {"CE", u"Ceará"},
        {"DF", u"Distrito Federal"},
        {"ES", u"Espírito Santo"},
        {"GO", u"Goiás"},
        {"MA", u"Maranhão"},
        {"MT", u"Mato Grosso"},
        {"MS", u"Mato Grosso do Sul"},
        {"MG", u"Minas Gerais"},
        {"PA", u"Pará"},
        {"PB", u"Paraíba"},
        {"PR", u"Paraná"},
        {"PE", u"Pernambuco"},
        {"PI", u"Piauí"},
        {"RJ", u"Rio de Janeiro"},
        {"RN", u"Rio Grande do Norte"},
        {"RS", u"Rio Grande do Sul"},
        {"RO", u"Rondônia"},
        {"RR", u"Roraima"},
        {"SC", u"Santa Catarina"},
        {"SP", u"São Paulo"},
        {"SE", u"Sergipe"},
        {"TO", u"Tocantins"},
    };
    for (const auto &e : kEstados)
        if (pUF == QLatin1String(e.Sigla)) {
            const QString nome = QString::fromUtf16(e.Nome);
            return pUpperCase ? MaiusculasAZ(nome) : nome;
        }
    return QString();
}

bool TFuncoes::EmitirNFe(Db::TConnection &pConexao)
{
    USessao::TSessao &sessao = USessao::TSessao::get();
    const auto &filial = sessao.FilialLogada();
    const QString empresa = filial ? filial->Codempresa() : QString();
    {
        Db::TQuery q(&pConexao);
        q.SQL().setText(
            QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA"));
        q.ParamByName(u"TABELA").setAsString(QStringLiteral("PARANFE"));
        q.Open();
        if (q.FieldByName(u"TOTAL").AsInteger() == 0)
            return false;
        q.Close();
        q.SQL().setText(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$RELATION_FIELDS "
                                       "WHERE RDB$FIELD_NAME = :CAMPO AND RDB$RELATION_NAME = :TABELA"));
        q.ParamByName(u"CAMPO").setAsString(QStringLiteral("CODEMPRESA"));
        q.ParamByName(u"TABELA").setAsString(QStringLiteral("PARANFE"));
        q.Open();
        if (q.FieldByName(u"TOTAL").AsInteger() == 0)
            return false;
    }
    Db::TQuery q(&pConexao);
    q.SQL().setText(QStringLiteral("SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"));
    q.ParamByName(u"CODEMPRESA").setAsString(empresa);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull() || Rtl::Trim(q.Fields(0).AsString()).isEmpty())
        return false;
    return sessao.Links().NFe();
}

bool TFuncoes::VerificaInfParaNFe(Db::TConnection &pConexao, const QString &VfCodEmpresa)
{
    Db::TQuery q(&pConexao);
    q.SQL().setText(
        QStringLiteral("SELECT PORTALFISCAL, VERSAOPROCDISTXML FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"));
    q.ParamByName(u"CODEMPRESA").setAsString(VfCodEmpresa);
    q.Open();
    return !q.IsEmpty() && !Rtl::Trim(q.FieldByName(u"PORTALFISCAL").AsString()).isEmpty() &&
        !Rtl::Trim(q.FieldByName(u"VERSAOPROCDISTXML").AsString()).isEmpty();
}

int TFuncoes::ValidaContingenciaEpec(Db::TConnection &pConexao, const QString &VfCodEmpresa, QWidget *VpForm)
{
    if (!EmitirNFe(pConexao))
        return 0;
    if (!VerificaInfParaNFe(pConexao, VfCodEmpresa)) {
        TMessageUtil::Alerta(
            QStringLiteral("Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal "
                           "e/ou versão de distribuição do XML.\rFavor entrar em contato com a Korvel."));
        return 0;
    }
    Rtl::TDateTime emissao;
    {
        Db::TQuery q(&pConexao);
        q.SQL().setText(QStringLiteral("SELECT FIRST 1 NFSAIDC.DT_EMISSAO FROM COMPLNFE "
                                       "JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = COMPLNFE.CODEMPRESA "
                                       "AND NFSAIDC.NUMNF = COMPLNFE.NUMNF "
                                       "WHERE COMPLNFE.STATUS = 'T' ORDER BY NFSAIDC.DT_EMISSAO"));
        q.Open();
        if (q.IsEmpty() || q.Fields(0).IsNull())
            return 0;
        emissao = q.Fields(0).AsDateTime();
    }
    const Rtl::TDateTime hoje = Rtl::Date();
    if (std::floor(emissao.Value()) >= hoje.Value())
        return 0;
    if (VpForm)
        VpForm->setWindowTitle(Rtl::Trim(VpForm->windowTitle()) +
                               QStringLiteral(" - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"));
    const int dias = Rtl::DaysBetween(hoje, emissao);
    const QString rotina = QStringLiteral("\r\nDeseja abrir a rotina de transmissão de NF-e em contingência para "
                                          "realizar a transmissão?");
    if (dias <= 2)
        return TMessageUtil::Pergunta(QStringLiteral("Existe NF-e em contingência que não foi transmitida.") + rotina)
            ? 1
            : 0;
    Db::TQuery q(&pConexao);
    q.SQL().setText(QStringLiteral("SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = :ID"));
    q.ParamByName(u"ID").setAsString(QStringLiteral("TRANSMISSAONFECONTIGENCIA"));
    q.Open();
    if (q.IsEmpty())
        return 0;
    const QString mais3 = QStringLiteral("Existe NF-e em contingência que não foi transmitida há mais de 3 dias.");
    if (q.Fields(0).AsInteger() != 0)
        return TMessageUtil::Pergunta(mais3 + rotina) ? 1 : 0;
    TMessageUtil::Alerta(mais3 +
                         QStringLiteral("\r\nA rotina de transmissão de NF-e em contingência será aberta "
                                        "para realizar a transmissão."));
    return 2;
}

bool TFuncoes::ValidaDiretorioXML(const QString &pDir, TTipoDiretorio pTipoDir, bool pMostraMensagem)
{
    QString problema;
    if (Rtl::Trim(pDir).isEmpty())
        problema = QStringLiteral(" está vazio.");
    else if (!QDir(pDir).exists())
        problema = QStringLiteral(" não existe.");
    if (problema.isEmpty())
        return true;
    QString dica;
    switch (pTipoDir) {
    case tDirNFe:
        dica =
            QStringLiteral("Acesse a rotina Cadastros>Parâmetros>NF-e, na guia 'XML', \re defina um diretório válido.");
        break;
    case tDirNFCe: dica = QStringLiteral("Revise o diretório definido nas configurações da NFC-e."); break;
    case tDirCTe:
    case tDirMDFe:
        dica = QStringLiteral("Acesse as Configurações (engrenagens) do %1 e confira o Local\rde Armazenamento dos "
                              "Arquivos XML.")
                   .arg(pTipoDir == tDirCTe ? QStringLiteral("CT-e") : QStringLiteral("MDF-e"));
        break;
    case tDirNFSe: break;
    }
    if (pMostraMensagem)
        TMessageUtil::Alerta(QStringLiteral("Diretório informado para XML ") + pDir + problema +
                             QStringLiteral("\r\r") + dica);
    return false;
}

bool TFuncoes::InsereCST_CFOP(Db::TConnection &pConexao, const QString &pCST, const QString &pCFOP)
{
    if (Rtl::Trim(pCST).isEmpty() || Rtl::Trim(pCFOP).isEmpty())
        return false;
    bool resultado = false;
    try {
        UCst_cfopDao::TCst_cfopDao dao(&pConexao);
        for (int posicao : {0, 6, 12, 18}) {
            const QString cfop = pCFOP.mid(posicao, 4);
            if (Rtl::Trim(cfop).isEmpty())
                continue;
            UCst_cfop::TCst_cfop link;
            link.setCodtribut(pCST);
            link.setCfop(cfop);
            resultado = dao.FInsere(link);
        }
    } catch (const std::exception &e) {
        TMessageUtil::Informacao(QStringLiteral("Falha ao vincular CST ao CFOP.\rMotivo: ") + Rtl::ExceptionMessage(e));
        return false;
    }
    return resultado;
}

bool TFuncoes::AssociaCSTCFOP(Db::TConnection &pConexao, const QString &pCST, const QString &pCFOP,
                              const QString &pCodProd, int pQtdeCFOP)
{
    const QString aviso = QStringLiteral("O CST ") + pCST + QStringLiteral(" não está vinculado ao(s) CFOP(s) ") +
        pCFOP + u'.' + kCR + QStringLiteral("Para vincular um CFOP a um CST acesse: ") + kCR + CaminhoCST() + u'.';
    USessao::TSessao &sessao = USessao::TSessao::get();
    const auto &usuario = sessao.UsuarioLogado();
    // "ADMIN" counts only as an existing, active user.
    const bool admin =
        usuario && usuario->Usuario() == QLatin1String("ADMIN") && usuario->Ativo() == QLatin1String("S");
    if (!admin) {
        const UNivelAcesso::TTpNivelAcesso nivel = sessao.NiveisAcesso().Retorna(QStringLiteral("FCST"))->Nivel();
        if (nivel != UNivelAcesso::tnTotal && nivel != UNivelAcesso::tnIncAlt) {
            TMessageUtil::Alerta(aviso);
            return false;
        }
    }
    QString pergunta;
    if (!pCodProd.isEmpty() && pQtdeCFOP == 1)
        pergunta = QStringLiteral("O CFOP ") + pCFOP + QStringLiteral(" não está vinculado ao CST ") + pCST +
            QStringLiteral(" do produto ") + pCodProd + u'.';
    else if (!pCodProd.isEmpty() && pQtdeCFOP > 1 && !pCFOP.isEmpty())
        pergunta = QStringLiteral("Os CFOPs do tipo de operação não estão vinculados ao CST ") + pCST +
            QStringLiteral(" do produto ") + pCodProd + u'.';
    else if (!pCodProd.isEmpty())
        pergunta = QStringLiteral("O CFOP ") + pCFOP + QStringLiteral(" do produto ") + pCodProd +
            QStringLiteral(" não está vinculado ao CST ") + pCST + u'.';
    else
        pergunta = QStringLiteral("O CFOP ") + pCFOP + QStringLiteral(" não está vinculado ao CST ") + pCST + u'.';
    pergunta += kCR + QStringLiteral("Deseja vincular os cadastros?");
    if (!TMessageUtil::Pergunta(pergunta)) {
        TMessageUtil::Alerta(aviso);
        return false;
    }
    if (InsereCST_CFOP(pConexao, pCST, pCFOP)) {
        TMessageUtil::Informacao(QStringLiteral("Cadastros vinculados."));
        return true;
    }
    TMessageUtil::Alerta(QStringLiteral("Cadastros não vinculados.\rPara vincular um CFOP a um CST acesse: \r") +
                         CaminhoCST() + u'.');
    return false;
}

bool TFuncoes::ValidaCSTCFOP(Db::TConnection &pConexao, const QString &pCST, const QString &pCFOP,
                             const QString &pCodProd, int pQtdeCFOP)
{
    if (UCst_cfopDao::TCst_cfopDao(&pConexao).FRetorna(pCST, pCFOP))
        return true;
    return AssociaCSTCFOP(pConexao, pCST, pCFOP, pCodProd, pQtdeCFOP);
}

bool TFuncoes::ImpressoraPadraoDisponivel(bool pMostraMensagem, TTipoDiretorio pTipo)
{
    // The print system's default printer, when there is one and it is not in error, stands for the
    // spooler's open of the Part's platform; no error code reaches here, so no cause line is given.
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (!padrao.isNull() && padrao.state() != QPrinter::Error)
        return true;
    if (pMostraMensagem) {
        QString tipo;
        if (pTipo == tDirNFe)
            tipo = QStringLiteral("NF-e");
        else if (pTipo == tDirNFCe)
            tipo = QStringLiteral("NFC-e");
        else if (pTipo == tDirNFSe)
            tipo = QStringLiteral("NFS-e");
        TMessageUtil::Alerta(
            QStringLiteral("Não foi possível acessar a impressora padrão necessária para   \rprosseguir com a "
                           "emissão/impressão da ") +
            tipo + QStringLiteral(".      ") + QStringLiteral("\r\r") +
            QStringLiteral("Antes de continuar, verifique os seguintes itens:              ") + QStringLiteral("\r\r") +
            QStringLiteral("- Se há uma impressora padrão instalada.                       ") + kCR +
            QStringLiteral("- Se há permissão do usuário para usar a impressora.           ") + kCR +
            QStringLiteral("- Se a impressora está corretamente conectada e configurada.   ") + QStringLiteral("\r\r") +
            QStringLiteral("Defina uma outra impressora como padrão e saia do sistema para ") + kCR +
            QStringLiteral("validar a mudança.                                             "));
    }
    return false;
}

int TFuncoes::RetornaNivelAcesso(Db::TConnection &pConexao, const QString &pUsuario, const QString &pOpcaoMenu)
{
    Db::TQuery q(&pConexao);
    q.SQL().setText(QStringLiteral("SELECT CADUSUA.ATIVO, ACESSOS.NIVELACESS FROM CADUSUA "
                                   "LEFT JOIN ACESSOS ON ACESSOS.USUARIO = CADUSUA.USUARIO "
                                   "AND ACESSOS.OPCAOMENU = :OPCAOMENU WHERE CADUSUA.USUARIO = :USUARIO"));
    q.ParamByName(u"OPCAOMENU").setAsString(pOpcaoMenu);
    q.ParamByName(u"USUARIO").setAsString(pUsuario);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(u"ATIVO").AsString() != QLatin1String("S"))
        return 0;
    if (pUsuario == QLatin1String("ADMIN") || pUsuario == QLatin1String("MESTRE"))
        return 3;
    const Db::TField nivel = q.FieldByName(u"NIVELACESS");
    return nivel.IsNull() ? 0 : Rtl::StrToIntDef(Rtl::Trim(nivel.AsString()), 0);
}

} // namespace UClassFuncoes
