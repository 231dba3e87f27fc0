/* Audit trail of user actions: rows are only inserted and read, so the table has no key. */
CREATE TABLE MOVLOG (
    NOMETAB     VARCHAR(30),
    CHAVE       VARCHAR(50),
    ACAO        VARCHAR(20),
    USUARIO     VARCHAR(10),
    DATA        DATE,
    HORA        VARCHAR(8),
    SISTEMA     VARCHAR(3),
    OBSERVACAO  VARCHAR(250)
);

/* The lookups ask for the actions on one row of one table. */
CREATE INDEX IDX_MOVLOG_NOMETAB_CHAVE ON MOVLOG (NOMETAB, CHAVE);
