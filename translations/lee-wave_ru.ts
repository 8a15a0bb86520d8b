<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>lee::RunReport</name>
    <message numerus="yes">
        <source>%n клетка</source>
        <translation>
            <numerusform>%n клетка</numerusform>
            <numerusform>%n клетки</numerusform>
            <numerusform>%n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клетки</source>
        <translation>
            <numerusform>%n клетка</numerusform>
            <numerusform>%n клетки</numerusform>
            <numerusform>%n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n клеток</source>
        <translation>
            <numerusform>%n клетка</numerusform>
            <numerusform>%n клетки</numerusform>
            <numerusform>%n клеток</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lee::lab::LabTexts</name>
    <message numerus="yes">
        <source>%n состояний</source>
        <translation>
            <numerusform>%n состояния</numerusform>
            <numerusform>%n состояний</numerusform>
            <numerusform>%n состояний</numerusform>
        </translation>
    </message>
</context>
</TS>
