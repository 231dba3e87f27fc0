/* Columns a listing window may show, one row per window, table and field: the user's pick (ORDEM, SELECIONADO),
   the window's default pick (ORDPAD, PADRAO), title, width in characters, totals and number mask. */
CREATE TABLE VARCOREL (
    NOMEFORM                    VARCHAR(31) NOT NULL,
    TABELA                      VARCHAR(31) NOT NULL,
    CAMPO                       VARCHAR(31) NOT NULL,
    DESCRICAO                   VARCHAR(30),
    ORDEM                       INTEGER DEFAULT 999,
    ORDPAD                      INTEGER DEFAULT 999,
    SELECIONADO                 VARCHAR(1) DEFAULT 'N',
    PADRAO                      VARCHAR(1) DEFAULT 'N',
    TAMANHO                     INTEGER,
    CALCULADO                   VARCHAR(1),
    FORMULA                     VARCHAR(255),
    TOTALCOL                    VARCHAR(1),
    MASCARA                     VARCHAR(20),
    CONSTRAINT PK_VARCOREL PRIMARY KEY (NOMEFORM, TABELA, CAMPO)
);
CREATE INDEX VARCORE2 ON VARCOREL (ORDEM);
