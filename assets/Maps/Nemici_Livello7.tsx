<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello7" tilewidth="64" tileheight="64" tilecount="4" columns="4">
 <image source="Sfondo_Livello7.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.12"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1650"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.42"/>
    <property name="velocitaMassima" value="2.13"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.74"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2200"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="2.96"/>
    <property name="velocitaMassima" value="4.15"/>
   </properties>
  </tile>
  <tile id="2" type="Asteroide">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="8.23"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="880"/>
    <property name="puntiColpo" value="5"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="3" type="boss_Cometa">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="312"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="59900"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.1"/>
   </properties>
  </tile>
</tileset>
