/* Holidays, valid every year: day and month as the text dd/mm. */
CREATE TABLE FERIADOS (
    DATA VARCHAR(5) NOT NULL,
    CONSTRAINT PK_FERIADOS PRIMARY KEY (DATA)
);
