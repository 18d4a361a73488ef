<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello2" tilewidth="64" tileheight="64" tilecount="5" columns="4">
 <image source="Sfondo_Livello2.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.15"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1550"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.24"/>
    <property name="velocitaMassima" value="1.85"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.1"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2070"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
    <property name="velocita" value="2.58"/>
    <property name="velocitaMassima" value="3.6"/>
   </properties>
  </tile>
  <tile id="2" type="Asteroide">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.2"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="830"/>
    <property name="puntiColpo" value="5"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="2"/>
   </properties>
  </tile>
  <tile id="3" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.15"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2590"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.82"/>
    <property name="velocitaMassima" value="1.24"/>
   </properties>
  </tile>
  <tile id="4" type="boss_Meteora">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="159"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="56700"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.08"/>
   </properties>
  </tile>
</tileset>
