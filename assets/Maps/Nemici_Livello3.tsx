<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello3" tilewidth="64" tileheight="64" tilecount="6" columns="4">
 <image source="Sfondo_Livello3.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.3"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1710"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.27"/>
    <property name="velocitaMassima" value="1.91"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.2"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2280"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
    <property name="velocita" value="2.65"/>
    <property name="velocitaMassima" value="3.71"/>
   </properties>
  </tile>
  <tile id="2" type="Asteroide">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.4"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="910"/>
    <property name="puntiColpo" value="5"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
   </properties>
  </tile>
  <tile id="3" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.3"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2860"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.85"/>
    <property name="velocitaMassima" value="1.27"/>
   </properties>
  </tile>
  <tile id="4" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.3"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="3430"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.06"/>
    <property name="velocitaMassima" value="1.48"/>
   </properties>
  </tile>
  <tile id="5" type="boss_Nebulosa">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="168"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="62100"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
