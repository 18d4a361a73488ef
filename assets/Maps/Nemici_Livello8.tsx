<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello8" tilewidth="64" tileheight="64" tilecount="7" columns="4">
 <image source="Sfondo_Livello8.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.05"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="640"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.45"/>
    <property name="velocitaMassima" value="2.18"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.7"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="850"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="3.02"/>
    <property name="velocitaMassima" value="4.23"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.05"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1490"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.3"/>
   </properties>
  </tile>
  <tile id="3" type="ArieteKamikaze">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.7"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1060"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="5.45"/>
    <property name="velocitaMassima" value="6.65"/>
   </properties>
  </tile>
  <tile id="4" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="12.15"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="2550"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="5"/>
    <property name="velocita" value="0.6"/>
    <property name="velocitaMassima" value="0.85"/>
   </properties>
  </tile>
  <tile id="5" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="6.75"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1910"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
   </properties>
  </tile>
  <tile id="6" type="boss_Vortice">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="213"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="26200"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.11"/>
   </properties>
  </tile>
</tileset>
