#include "foundation/data/uFuncoesBD.h"
#include "foundation/data/UConstraints.h"
#include "foundation/data/UConstraintsDaoImpl.h"
#include "platform/db/Db.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <cmath>

namespace uFuncoesBD {

namespace {
Db::TConnection &Conexao(Db::TConnection *pConexao)
{
    return Db::CheckedConnection(pConexao);
}

QString Identificador(const QString &pNome, const QString &pOque)
{
    return Db::CheckedIdentifier(pNome, pOque);
}

bool Numero(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

bool Data(const QVariant &v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

Rtl::TDateTime ComoData(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return Rtl::TDateTime::FromQDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return Rtl::TDateTime::FromQDateTime(v.toDateTime());
    if (Numero(v))
        return Rtl::TDateTime(v.toDouble());
    return Rtl::StrToDateTime(v.toString());
}

// Columns of a table in the order the metadata lists them.
QStringList Colunas(Db::TConnection &c, const QString &pTabela)
{
    Db::TQuery q(&c);
    q.SQL().setText(QStringLiteral("select trim(RDB$FIELD_NAME) as CAMPO from RDB$RELATION_FIELDS "
                                   "where RDB$RELATION_NAME = :TABELA order by RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("TABELA")).setAsString(pTabela);
    q.Open();
    QStringList campos;
    for (; !q.Eof(); q.Next())
        campos << q.FieldByName(QStringLiteral("CAMPO")).AsString();
    return campos;
}

QString Incompativel(bool pLocal)
{
    return QStringLiteral("O Firebird instalado %1, é incompatível com a versão do banco de dados!")
               .arg(pLocal ? QStringLiteral("neste computador") : QStringLiteral("no servidor")) +
        QStringLiteral("\rSolicitamos que entre em contato com o suporte para adequação do sistema.");
}

const QStringList &ProgramasServidor()
{
    static const QStringList nomes{QStringLiteral("fbserver"),     QStringLiteral("fb_inet_server"),
                                   QStringLiteral("firebird"),     QStringLiteral("fb_smp_server"),
                                   QStringLiteral("fbserver.exe"), QStringLiteral("fb_inet_server.exe")};
    return nomes;
}

// Executables of the Firebird server processes running here.
QStringList ServidoresRodando()
{
    QStringList programas;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!pid.front().isDigit())
            continue;
        QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString nome = QString::fromLocal8Bit(comm.readAll()).trimmed();
        if (ProgramasServidor().contains(nome, Qt::CaseInsensitive))
            programas << QFileInfo(proc.filePath(pid + QStringLiteral("/exe"))).symLinkTarget();
    }
    return programas;
}
} // namespace

// --- TResult

QString TResult::AsString() const
{
    if (fData.isNull() || !fData.isValid())
        return QString();
    if (fData.typeId() == QMetaType::Double || fData.typeId() == QMetaType::Float)
        return Rtl::FloatToStr(fData.toDouble());
    if (Data(fData)) {
        const Rtl::TDateTime d = ComoData(fData);
        return d.Value() == std::floor(d.Value()) ? Rtl::DateToStr(d) : Rtl::DateTimeToStr(d);
    }
    if (fData.typeId() == QMetaType::Bool)
        return fData.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return fData.toString();
}

int TResult::AsInteger() const
{
    return Rtl::StrToIntDef(AsString(), 0);
}

double TResult::AsFloat() const
{
    // Numbers and dates are taken as they are: their text would not read back as a number.
    if (Numero(fData))
        return fData.toDouble();
    if (Data(fData))
        return ComoData(fData).Value();
    return Rtl::StrToFloatDef(AsString(), 0);
}

Rtl::TDateTime TResult::AsDateTime() const
{
    return Rtl::TDateTime(AsFloat());
}

Rtl::TDateTime TResult::AsDate() const
{
    return Rtl::TDateTime(std::trunc(AsFloat()));
}

bool TResult::AsBoolean() const
{
    const QString s = AsString();
    return s == QLatin1String("S") || s == QLatin1String("1");
}

// --- TFuncoesBD

bool TFuncoesBD::ExisteTabela(Db::TConnection *pConexao, const QString &pTabela)
{
    Db::TQuery q(&Conexao(pConexao));
    q.SQL().setText(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM RDB$RELATIONS "
                                   "WHERE RDB$FLAGS=1 AND RDB$RELATION_NAME = :TABELA"));
    q.ParamByName(QStringLiteral("TABELA")).setAsString(pTabela.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger() > 0;
}

bool TFuncoesBD::ExisteCampo(Db::TConnection *pConexao, const QString &pTabela, const QString &pCampo)
{
    Db::TQuery q(&Conexao(pConexao));
    q.SQL().setText(QStringLiteral("Select Count(*) as Total From Rdb$Relation_Fields "
                                   "Where Rdb$Relation_Name = :Tabela and Rdb$Field_Name = :Campo"));
    q.ParamByName(QStringLiteral("Tabela")).setAsString(pTabela.toUpper());
    q.ParamByName(QStringLiteral("Campo")).setAsString(pCampo.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("Total")).AsInteger() > 0;
}

int TFuncoesBD::RetornaValorGenerator(Db::TConnection *pConexao, const QString &pGenerator, bool pNaoIncrementa)
{
    if (pGenerator.trimmed().isEmpty())
        throw Rtl::Exception(QStringLiteral("Informe o nome do Genarator."));
    const QString nome = Identificador(pGenerator, QStringLiteral("gerador"));
    return static_cast<int>(Db::GenId(Conexao(pConexao), nome, pNaoIncrementa ? 0 : 1));
}

std::unique_ptr<TResult> TFuncoesBD::RetornaValorTabela(Db::TConnection *pConexao, const QString &pTabela,
                                                        const QString &pRetorno, const QStringList &pParams,
                                                        const QVariantList &pValues, const QStringList &pTipos)
{
    if (pParams.size() != pValues.size() || pParams.size() != pTipos.size())
        throw Rtl::Exception(QStringLiteral("Quantidade de parâmetros, valores e tipos devem ser iguais."));
    const QString tabela = Identificador(pTabela, QStringLiteral("tabela"));
    const QString retorno = Identificador(pRetorno, QStringLiteral("coluna"));
    QStringList campos;
    for (const QString &p : pParams)
        campos << Identificador(p, QStringLiteral("coluna"));

    Db::TQuery q(&Conexao(pConexao));
    q.SQL().Add(QStringLiteral("SELECT    "));
    q.SQL().Add(QStringLiteral("    ") + retorno);
    q.SQL().Add(QStringLiteral("FROM      "));
    q.SQL().Add(QStringLiteral("    ") + tabela);
    for (int i = 0; i < campos.size(); ++i) {
        if (i == 0)
            q.SQL().Add(QStringLiteral("WHERE"));
        q.SQL().Add((i == 0 ? QStringLiteral("    ") : QStringLiteral("AND ")) + campos[i] + QStringLiteral(" = :p") +
                    campos[i]);
    }
    for (int i = 0; i < campos.size(); ++i) {
        Db::TParam &p = q.ParamByName(QStringLiteral("p") + campos[i]);
        const QVariant &v = pValues[i];
        const QString tipo = pTipos[i];
        if (tipo == QLatin1String("D"))
            p.setAsDate(ComoData(v));
        else if (tipo == QLatin1String("F"))
            p.setAsFloat(v.toDouble());
        else if (tipo == QLatin1String("I"))
            p.setAsInteger(v.toInt());
        else if (tipo == QLatin1String("S"))
            p.setAsString(v.toString());
        else
            p.Clear();
    }
    q.Open();
    if (q.IsEmpty())
        return std::make_unique<TResult>();
    return std::make_unique<TResult>(q.FieldByName(retorno).AsVariant());
}

bool TFuncoesBD::ExisteRegistro(Db::TConnection *pConexao, const QString &pTabela, const QStringList &pParams,
                                const QVariantList &pValues, const QStringList &pTipos)
{
    if (pParams.isEmpty())
        throw Rtl::Exception(QStringLiteral("Deve ser informado no mínimo um parâmetro."));
    const auto r = RetornaValorTabela(pConexao, pTabela, pParams.first(), pParams, pValues, pTipos);
    return !r->AsVariant().isNull() && r->AsVariant().isValid();
}

bool TFuncoesBD::ExecutaScript(Db::TConnection *pConexao, const QString &pScript)
{
    if (!pScript.trimmed().isEmpty())
        Conexao(pConexao).ExecSQL(pScript);
    return true;
}

std::unique_ptr<UConstraints::TConstraint> TFuncoesBD::getConstraint(Db::TConnection *pConexao, const QString &pTabela,
                                                                     UTipoConstraint::TpConstraint pTipo)
{
    if (pTabela.trimmed().isEmpty())
        return nullptr;
    return UConstraintsDaoImpl::TConstraintDao(pConexao).getConstraint(pTabela, pTipo);
}

QString TFuncoesBD::getSqlInsert(Db::TConnection *pConexao, const QString &pTabela)
{
    if (pTabela.trimmed().isEmpty())
        return QString();
    const QString tabela = Identificador(pTabela, QStringLiteral("tabela")).toUpper();
    const QStringList campos = Colunas(Conexao(pConexao), tabela);
    if (campos.isEmpty())
        return QString();
    QStringList parametros;
    for (const QString &c : campos)
        parametros << QLatin1Char(':') + c;
    return QStringLiteral(" INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, campos.join(QLatin1Char(',')), parametros.join(QStringLiteral(", ")));
}

QString TFuncoesBD::getSqlUpdate(Db::TConnection *pConexao, const QString &pTabela)
{
    if (pTabela.trimmed().isEmpty())
        return QString();
    const QString tabela = Identificador(pTabela, QStringLiteral("tabela")).toUpper();
    const QStringList campos = Colunas(Conexao(pConexao), tabela);
    if (campos.isEmpty())
        return QString();
    QStringList sets, chaves;
    for (const QString &c : campos)
        sets << QStringLiteral(" %1 = :%1 ").arg(c);
    if (const auto pk = getConstraint(pConexao, tabela, UTipoConstraint::TpConstraint::tpPrimaryKey))
        for (int i = 0; i < pk->CamposLista().Count(); ++i)
            chaves << QStringLiteral("%1 = :%1 ").arg(pk->CamposLista()[i]);
    if (chaves.isEmpty())
        return QStringLiteral(" UPDATE %1 SET %2 ").arg(tabela, sets.join(QStringLiteral(", ")));
    return QStringLiteral(" UPDATE %1 SET %2 WHERE %3")
        .arg(tabela, sets.join(QStringLiteral(", ")), chaves.join(QStringLiteral(" AND ")));
}

namespace {
// The listing closes the connection it was given; a caller's open transaction is never rolled back by it.
void fechaSemPerderTransacao(Db::TConnection &c)
{
    if (!c.InTransaction())
        c.Close();
}
} // namespace

std::unique_ptr<Rtl::TStringList> TFuncoesBD::getUsuariosConectados(Db::TConnection *pConexao, const QString &pCondicao)
{
    Db::TConnection &c = Conexao(pConexao);
    auto lista = std::make_unique<Rtl::TStringList>();
    try {
        Db::TQuery q(&c);
        QString sql =
            QStringLiteral(" SELECT MON$REMOTE_ADDRESS as IP, MON$REMOTE_PROCESS as APP FROM MON$ATTACHMENTS  ");
        if (!pCondicao.trimmed().isEmpty())
            sql += QStringLiteral(" WHERE ") + pCondicao;
        q.SQL().setText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            lista->Add(QStringLiteral("Maquina: %1 | Aplicativo: %2")
                           .arg(q.FieldByName(QStringLiteral("IP")).AsString(),
                                q.FieldByName(QStringLiteral("APP")).AsString()));
    } catch (...) {
        fechaSemPerderTransacao(c);
        throw;
    }
    fechaSemPerderTransacao(c);
    return lista;
}

bool TFuncoesBD::VerificaVersaoFirebird(Db::TConnection *pConexao)
{
    Db::TConnection &c = Conexao(pConexao);
    QString versaoServidor, ods;
    {
        Db::TQuery q(&c);
        q.SQL().setText(
            QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') as VERSAO from rdb$database"));
        q.Open();
        versaoServidor = q.FieldByName(QStringLiteral("VERSAO")).AsString().trimmed();
        q.Close();
        q.SQL().setText(QStringLiteral("select MON$ODS_MAJOR as MAIOR, MON$ODS_MINOR as MENOR from MON$DATABASE"));
        q.Open();
        ods = QStringLiteral("%1.%2")
                  .arg(q.FieldByName(QStringLiteral("MAIOR")).AsInteger())
                  .arg(q.FieldByName(QStringLiteral("MENOR")).AsInteger());
    }
    const auto confere = [&](const QString &pOds, const QString &pVersao) {
        if (ods != pOds)
            return;
        if (RetornaVersaoFB().startsWith(pVersao))
            throw Rtl::Exception(Incompativel(true));
        if (versaoServidor.startsWith(pVersao))
            throw Rtl::Exception(Incompativel(false));
    };
    confere(QStringLiteral("11.2"), QStringLiteral("2.1"));
    confere(QStringLiteral("11.1"), QStringLiteral("2.5"));
    // Firebird 3 is the engine this system runs on; any other is refused.
    if (!versaoServidor.startsWith(QLatin1String("3.")))
        throw Rtl::Exception(QStringLiteral("A versão instalada do Firebird é incompatível com o sistema.\r\n"
                                            "Entre em contato com o Suporte Técnico."));
    return false;
}

QString TFuncoesBD::RetornaVersaoFB()
{
    // The server running here first, else the usual places of an installed one.
    QStringList candidatos = ServidoresRodando();
    candidatos << QStringLiteral("/usr/sbin/firebird") << QStringLiteral("/opt/firebird/bin/firebird")
               << QStringLiteral("/opt/firebird/bin/fbserver");
    static const QRegularExpression versao(QStringLiteral("V(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    for (const QString &programa : candidatos) {
        if (programa.isEmpty() || !QFileInfo(programa).isExecutable())
            continue;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programa, {QStringLiteral("-z")});
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
            continue;
        }
        const auto m = versao.match(QString::fromLocal8Bit(p.readAll()));
        if (m.hasMatch())
            return QStringLiteral("%1.%2.%3.%4")
                .arg(m.captured(1).toInt())
                .arg(m.captured(2).toInt())
                .arg(m.captured(3).toInt())
                .arg(m.captured(4).toInt());
    }
    return QString();
}

bool TFuncoesBD::FireBirdRodando()
{
    return !ServidoresRodando().isEmpty();
}

QString TFuncoesBD::NomeMaquina()
{
    return QSysInfo::machineHostName().left(15);
}

} // namespace uFuncoesBD
