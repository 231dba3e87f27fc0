/* The operation natures each user may use (a user without rows may use all of them). */
CREATE TABLE CDOPERC_CADUSUA (
    CODOPER                         VARCHAR(10) NOT NULL,
    USUARIO                         VARCHAR(20) NOT NULL,
    CONSTRAINT PK_CDOPERC_CADUSUA PRIMARY KEY (CODOPER, USUARIO)
);
