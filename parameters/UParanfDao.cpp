#include "parameters/UParanfDao.h"
#include "parameters/UParanf.h"

using UParanf::TColParanf;
using UParanf::TParanf;

namespace UParanfDao {

TParanfDao::TParanfDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PARANF"), TParanf::StaticClass())
{
}

std::shared_ptr<TParanf> TParanfDao::Retorna(const QString &pCondicao)
{
    return TGenericDAO::Retorna<TParanf>(pCondicao);
}

std::unique_ptr<TColParanf> TParanfDao::RetornaLista(const QString &pCondicao)
{
    return TGenericDAO::RetornaLista<TColParanf>(pCondicao);
}

bool TParanfDao::Insere(TParanf &pParaNF)
{
    return TGenericDAO::Insere(pParaNF);
}

bool TParanfDao::InsereLista(const TColParanf &pColParaNF)
{
    return TGenericDAO::InsereLista(pColParaNF);
}

} // namespace UParanfDao
