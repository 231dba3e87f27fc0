/* What an accounting integration code stands for: "CR" a reduced account, "AC" an account alias with its
   reduced account, "AT" a table alias (the account is read from field CAMPO of the screen's dataset TABELA). */
CREATE TABLE INTCONTACTI (
    CODCONTA        VARCHAR(10) NOT NULL,
    CODEMPRESA      VARCHAR(2) NOT NULL,
    TIPOCODCONTA    VARCHAR(2),
    CONTAREDU       VARCHAR(10),
    TABELA          VARCHAR(30),
    CAMPO           VARCHAR(30),
    CONSTRAINT PK_INTCONTACTI PRIMARY KEY (CODCONTA, CODEMPRESA)
);

/* Accounting integration rows: a serialized copy of each changed record with accounting effects. */
CREATE TABLE MVINTEG (
    ID              INTEGER NOT NULL,
    DT_MOVIMENTO    DATE,
    ACAO            VARCHAR(1),
    TABELA          VARCHAR(30),
    ALIAS           VARCHAR(30),
    CHAVE           VARCHAR(250),
    CAMPO1          VARCHAR(250),
    CAMPO2          VARCHAR(250),
    CAMPO3          VARCHAR(250),
    CAMPO4          VARCHAR(250),
    CAMPO5          VARCHAR(250),
    CAMPO6          BLOB SUB_TYPE 1,
    CONSTRAINT PK_MVINTEG PRIMARY KEY (ID)
);

CREATE GENERATOR G_MVINTEG;

SET TERM ^ ;
CREATE TRIGGER MVINTEG_BI FOR MVINTEG ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = GEN_ID(G_MVINTEG, 1);
END^
SET TERM ; ^
